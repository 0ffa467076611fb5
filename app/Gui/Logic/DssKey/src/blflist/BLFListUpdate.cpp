// The way of a BLF list from the SIP stack's message, through a worker that parses it, to the keys.

#include <keypanel/DssKeyManager.h>

#include "../KeyLog.h"
#include "../Neighbours.h"
#include "../keys/BLFKeys.h"
#include "AutoBLFList.h"
#include "BLFListProcessor.h"
#include "LocalFileOperation.h"

#include <kva/Clock.h>
#include <kva/DeviceFiles.h>
#include <lines/Account.h>

namespace
{

/// Bodies are parsed side by side. This head start keeps the results of a burst in their order.
constexpr int PARSE_HEAD_START_MS = 100;

} // namespace

bool CDssKeyManager::OnBlfListUpdate(const msgObject& msg)
{
    KEY_INFO("[DSSKEY]: PHONE_MSG_BLF_LIST_UPDATE\n");
    if (msg.lParam == BLF_LIST_ENDED)
    {
        KEY_INFO("Unbound ALL BLFList\n");
        ResetBlfListByLineId(msg.SignedWParam());
        return false;
    }

    const std::string strBody = GetBLFListDataInExtra(msg);
    if (strBody.empty())
        return true;

    const auto action =
        NS_TA::CTaskActionRef::Adopt(NS_TA::CreateObject<CLocalFileOperation>(strBody, msg.SignedWParam()));
    action->SetSync(false);
    action->SetCallback(this);
    TaskAction_ExecAction(action.data());
    kvaSleep(PARSE_HEAD_START_MS);
    return true;
}

std::string CDssKeyManager::GetBLFListDataInExtra(const msgObject& msg)
{
    const std::string strExtra = msg.ExtraText();
    if (msg.lParam == BLF_LIST_INLINE || strExtra.empty())
        return strExtra;

    KEY_INFO("dsskey: Load xml from %s\n", strExtra.c_str());
    std::string strBody = DeviceFiles::Read(strExtra, MAX_BLF_LIST_BODY_BYTES + 1).value_or("");
    if (strBody.size() > MAX_BLF_LIST_BODY_BYTES)
    {
        KEY_WARN("only the first %zu bytes of %s are read\n", MAX_BLF_LIST_BODY_BYTES, strExtra.c_str());
        strBody.resize(MAX_BLF_LIST_BODY_BYTES);
    }
    if (msg.lParam == BLF_LIST_TEMPORARY_FILE && !strBody.empty())
        DeviceFiles::Remove(strExtra);
    return strBody;
}

void CDssKeyManager::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    const auto* pOperation = dynamic_cast<const CLocalFileOperation*>(pAction);
    if (pOperation == nullptr)
        return;

    UpDateBlfListRemoteStatus(pOperation->GetBLfListLine(), pOperation->GetBLFListParse());
    WriteBlfListValuesToTmp();
}

void CDssKeyManager::UpDateBlfListRemoteStatus(int nLineId, const CBLFListParse& parse)
{
    KEY_INFO("UpDateBlfListRemoteStatus, line id = %d\n", nLineId);
    if (!parse.HasList())
    {
        KEY_WARN("the BLF list of line %d is unreadable\n", nLineId);
        return;
    }
    const CAccount* pAccount = FindAccount(nLineId);
    if (pAccount != nullptr && !pAccount->IsAccountUsable())
    {
        KEY_INFO("account is not usable\n");
        return;
    }

    CAutoBLFList* pAutoList = CAutoBLFList::GetInstance();
    pAutoList->AutoSetBLFList(nLineId, parse);
    if (!pAutoList->OnMembersChanged(parse.IfFullList()))
        FillBlfListKeys(nLineId, parse);
    BLFList_PostKeyStatusUpdateMsg(nLineId, parse);
}

/// The entries go to the line's keys in order. An update passes over the keys of the members that it leaves out.
void CDssKeyManager::FillBlfListKeys(int nLineId, const CBLFListParse& parse)
{
    size_t uNextEntry = 0;
    const auto fillKey = [&](CDssKeyBLFList& key) {
        if (key.GetLineID() != nLineId)
            return;

        const BLF_DATE* pEntry = parse.GetInfo(uNextEntry);
        if (pEntry == nullptr && parse.IfFullList())
            key.ResetDsskeyInfo();
        if (pEntry == nullptr || (!parse.IfFullList() && pEntry->strNumber != key.GetValue()))
            return;

        KEY_INFO("BLF List: label = %s, value = %s, extension = %s, status = %d\n", pEntry->strName.c_str(),
                 pEntry->strNumber.c_str(), pEntry->strExt.c_str(), pEntry->nStatus);
        key.ShowMember(*pEntry, parse.GetStatus(pEntry->strNumber));
        ++uNextEntry;
    };

    for (const auto& [nPrimaryKey, pModule] : m_mapModule)
        pModule->ForEachKey<CDssKeyBLFList>(fillKey);
}

void CDssKeyManager::ResetBlfListByLineId(int nLineId)
{
    CAutoBLFList* pAutoList = CAutoBLFList::GetInstance();
    pAutoList->Clear(nLineId);
    if (pAutoList->OnMembersChanged(true))
        return;

    for (const auto& [nPrimaryKey, pModule] : m_mapModule)
        pModule->ResetBLFListDsskeyByLineId(nLineId);
}
