// The SIP stack reports all watched parties at once, and in bursts. Only the newest block of a burst is applied.

#include <keypanel/DssKeyManager.h>

#include "../KeyLog.h"
#include "../keys/BLFKeys.h"

#include <kva/Messaging.h>
#include <protocol/SipRequests.h>
#include <protocol/ThreadNames.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{

constexpr int QUIET_TIME_MS = 300;
constexpr int LONGEST_DELAY_MS = 1000;

static_assert(sizeof(RemoteStatusBlock) ==
              DSSKEYINFO::LINE_KEY_COUNT + DSSKEYINFO::MAX_EXP_MODULES * DSSKEYINFO::KEYS_PER_EXP_MODULE);

/// A panel with too many keys must not take the bytes of the next one.
int GetWatchedKeyCount(const CDssKeyModule& module)
{
    const bool bOwnKeys = module.GetModuleType() == DMT_LINEKEY;
    const int nShare = bOwnKeys ? DSSKEYINFO::LINE_KEY_COUNT : DSSKEYINFO::KEYS_PER_EXP_MODULE;
    if (module.GetAllDsskeyNum() <= nShare)
        return module.GetAllDsskeyNum();

    if (bOwnKeys)
        KEY_ERROR("UpdateRemoteStatus: LinekeyModle Num error!\n");
    else
        KEY_ERROR("UpdateRemoteStatus: ExpModle Num error[%d][%d]!\n", nShare, module.GetKeyInfo(0).GetAbsoluteIndex());
    return nShare;
}

constexpr int LOGGED_STATUS_COUNT = 16;

/// Each value followed by a comma.
std::string ListStatuses(const RemoteStatusBlock& block, int nFirst, int nCount)
{
    std::string strList;
    for (int nIndex = nFirst; nIndex < nFirst + nCount; ++nIndex)
        strList += std::to_string(block.status[nIndex]) + ",";
    return strList;
}

/// The log gets the head of the block; the console gets all of it, one row for the line keys and one for each module's
/// share, whether or not the module is attached.
void ShowRemoteStatus(const RemoteStatusBlock& block)
{
    std::string strHead = ListStatuses(block, 0, LOGGED_STATUS_COUNT);
    strHead.pop_back();
    KEY_INFO("DSSKEY: RemoteStatus:{%s}\n", strHead.c_str());

    std::string strRows = ListStatuses(block, 0, DSSKEYINFO::LINE_KEY_COUNT) + "\n";
    for (int nExpIndex = 0; nExpIndex < DSSKEYINFO::MAX_EXP_MODULES; ++nExpIndex)
    {
        const int nFirst = DSSKEYINFO::LINE_KEY_COUNT + DSSKEYINFO::KEYS_PER_EXP_MODULE * nExpIndex;
        strRows += ListStatuses(block, nFirst, DSSKEYINFO::KEYS_PER_EXP_MODULE) + "\n";
    }
    std::fputs(strRows.c_str(), stdout);
    std::fflush(stdout);
}

} // namespace

void CDssKeyManager::QueryBLFStatus()
{
    msgPostMsgToThread(msgGetThreadByName(SIP_SERVER_THREAD_NAME), SIP_REQ_QUERY_BLF_STATUS, 0, 0);
}

void CDssKeyManager::ProcessRemoteStatus(const msgObject& msg)
{
    const std::optional<RemoteStatusBlock> block = msg.ExtraRecord<RemoteStatusBlock>();
    if (!block)
    {
        // Only a block cut short is worth a line; a message without bytes carries nothing.
        if (msg.GetExtraSize() > 0)
            KEY_WARN("ProcessRemoteStatus: data size[%d] < [%zu]\n", msg.GetExtraSize(), sizeof(RemoteStatusBlock));
        return;
    }

    m_arrRemoteStatus = *block;
    m_timerShortStatus.Start(QUIET_TIME_MS);
    if (!m_timerLongStatus.IsRunning())
        m_timerLongStatus.Start(LONGEST_DELAY_MS);
}

void CDssKeyManager::UpdateRemoteStatus()
{
    m_timerShortStatus.Stop();
    m_timerLongStatus.Stop();
    ShowRemoteStatus(m_arrRemoteStatus);
    for (CDssKeyModule* pModule : GetAttachedModules())
        UpdateRemoteStatusByModule(*pModule, GetWatchedKeyCount(*pModule));
}

void CDssKeyManager::UpdateRemoteStatusByModule(CDssKeyModule& module, int nCount)
{
    for (int nKeyIndex = 0; nKeyIndex < nCount; ++nKeyIndex)
    {
        const uint8_t uStatus = m_arrRemoteStatus.status[module.GetKeyInfo(nKeyIndex).GetAbsoluteIndex()];
        // BLF list keys get their statuses with the list.
        CDssKey* pKey = module.GetDSSKey(nKeyIndex, true);
        if (pKey != nullptr && pKey->GetDsskeyType() != DT_BLF_LIST)
            pKey->UpdateRemoteStatus(uStatus);
    }
}

void CDssKeyManager::ReSetRemoteStatus()
{
    std::fill(std::begin(m_arrRemoteStatus.status), std::end(m_arrRemoteStatus.status), CN_BLF_STATUS_UNKOWN);
    for (const auto& [nPrimaryKey, pModule] : m_mapModule)
    {
        pModule->ForEachKey<CDssKey>([](CDssKey& key) {
            if (auto* pListKey = dynamic_cast<CDssKeyBLFList*>(&key))
                pListKey->ResetDsskeyInfo();
            else if (key.IsStatusCtrlByRemote())
                key.UpdateRemoteStatus(CN_BLF_STATUS_UNKOWN);
        });
    }
}
