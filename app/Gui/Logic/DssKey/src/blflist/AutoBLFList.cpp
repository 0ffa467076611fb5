#include "AutoBLFList.h"

#include "../KeyLog.h"
#include "../Neighbours.h"
#include "../keys/BLFKeys.h"
#include "../panel/KeyFile.h"

#include <keypanel/DssKeyLine.h>
#include <keypanel/DssKeyManager.h>
#include <lines/AccountManager.h>
#include <misc/XmlFile.h>

#include <algorithm>
#include <set>

using namespace KeyFile;

namespace
{

constexpr char KEY_FILE_MUTEX[] = "DsskeyFile";

bool IsEnabled()
{
    return IsSettingOn(cfg::AutoBlfListEnable);
}

void ReplaceMembers(std::vector<BLF_DATE>& vecMembers, const CBLFListParse& parse)
{
    vecMembers.clear();
    std::set<std::string> setNumbers;
    for (const BLF_DATE& entry : parse.GetEntries())
    {
        if (setNumbers.insert(entry.strNumber).second)
            vecMembers.push_back(entry);
    }
}

void UpdateMembers(std::vector<BLF_DATE>& vecMembers, const CBLFListParse& parse)
{
    for (const BLF_DATE& entry : parse.GetEntries())
    {
        const auto itMember = std::find_if(vecMembers.begin(), vecMembers.end(),
                                           [&](const BLF_DATE& member) { return member.strNumber == entry.strNumber; });
        if (itMember == vecMembers.end())
            continue;

        *itMember = entry;
        itMember->nStatus = parse.GetStatus(entry.strNumber);
    }
}

bool IsFreeForMember(CDssKey* pKey)
{
    if (auto* pLineKey = dynamic_cast<CDssKeyLine*>(pKey))
    {
        const CAccount* pAccount = FindAccount(pLineKey->GetRealAccount());
        return pAccount == nullptr || !pAccount->IsAccountUsable();
    }
    return pKey == nullptr || pKey->GetDsskeyType() == DT_NA || pKey->GetDsskeyType() == DT_BLF_LIST;
}

bool ShowsMember(const CDssKey* pKey, const BLF_DATE& member, int nLineId)
{
    const auto* pListKey = dynamic_cast<const CDssKeyBLFList*>(pKey);
    return pListKey != nullptr && pListKey->GetLineID() == nLineId && pListKey->GetExtension() == member.strExt &&
           pListKey->GetValue() == member.strNumber && pListKey->GetLabel() == member.strName &&
           pListKey->GetRemoteStatus() == member.nStatus;
}

/// Replaces a key, in the panel and in its item, by a blank one of another type.
CDssKey* ChangeKeyType(CDssKeyModule& module, int nKeyIndex, pugi::xml_node item, DssKey_Type eType, int nLineId)
{
    SetAttribute<int>(item, TYPE, eType);
    SetAttribute(RequireItemData(item), LINE, nLineId);

    DssKeyLogicData data;
    data.eKeyType = eType;
    data.iLine = nLineId;
    data.dsskeyInfo = module.GetKeyInfo(nKeyIndex);
    return module.ModifyDsskey(data.dsskeyInfo, data);
}

/// The first keys of the phone go back to the accounts that they have when it is new.
void FreeKey(CDssKeyModule& module, int nKeyIndex, pugi::xml_node item)
{
    const bool bOwnKey = module.GetModuleType() == DMT_LINEKEY;
    if (bOwnKey && nKeyIndex < CAccountManager::GetInstance()->GetMaxAccountNum(true))
        static_cast<CDssKeyLine*>(ChangeKeyType(module, nKeyIndex, item, DT_LINE, nKeyIndex))->UpdateLineInfo();
    else
        ChangeKeyType(module, nKeyIndex, item, DT_NA, INVALID_ACCOUNT_ID)->UpdateStatus(DS_FEATURE_IDLE);

    const pugi::xml_node itemData = RequireItemData(item);
    SetAttribute(itemData, VALUE, "");
    SetAttribute(itemData, LABEL, "");
    // That is how the files of the modules have always marked an empty key.
    if (!bOwnKey)
        SetAttribute(itemData, LINE, nKeyIndex + 1);
}

} // namespace

CAutoBLFList* CAutoBLFList::GetInstance()
{
    static CAutoBLFList s_instance;
    return &s_instance;
}

void CAutoBLFList::Init()
{
    m_mutexFile.OpenMutex(KEY_FILE_MUTEX);
    UnboundBLFlist(false);
}

std::vector<BLF_DATE>* CAutoBLFList::GetMembers(int nLineId)
{
    return IsEnabled() && nLineId >= 0 && nLineId < LINE_COUNT ? &m_listBlfData[nLineId] : nullptr;
}

void CAutoBLFList::AutoSetBLFList(int nLineId, const CBLFListParse& parse)
{
    if (std::vector<BLF_DATE>* pMembers = GetMembers(nLineId))
        (parse.IfFullList() ? ReplaceMembers : UpdateMembers)(*pMembers, parse);
}

void CAutoBLFList::Clear(int nLineId)
{
    if (std::vector<BLF_DATE>* pMembers = GetMembers(nLineId))
        pMembers->clear();
}

bool CAutoBLFList::OnMembersChanged(bool bStartOver)
{
    if (!IsEnabled())
        return false;

    m_bUnboundLater = m_bUnboundLater || bStartOver;
    m_bUpdateLater = talkLogic_SessionExist();
    if (!m_bUpdateLater)
        Rearrange();
    return !m_bUpdateLater;
}

void CAutoBLFList::Rearrange()
{
    if (std::exchange(m_bUnboundLater, false))
        UnboundBLFlist(false);
    UpdateBlfListDsskey();
}

const BLF_DATE* CAutoBLFList::GetBlfListInfo(size_t uIndex, int& nLineId) const
{
    for (nLineId = 0; nLineId < LINE_COUNT; ++nLineId)
    {
        const std::vector<BLF_DATE>& vecMembers = m_listBlfData[nLineId];
        if (uIndex < vecMembers.size())
            return &vecMembers[uIndex];
        uIndex -= vecMembers.size();
    }
    return nullptr;
}

void CAutoBLFList::UnboundBLFlist(bool bForce)
{
    if (!bForce && !IsEnabled())
        return;

    for (CDssKeyModule* pModule : GetDsskeyManagerInstance()->GetAttachedModules())
    {
        EditKeyFile(*pModule, [pModule](int nKeyIndex, pugi::xml_node item) {
            const CDssKey* pKey = pModule->GetDSSKey(nKeyIndex, true);
            if (pKey == nullptr || pKey->GetDsskeyType() != DT_BLF_LIST)
                return false;

            FreeKey(*pModule, nKeyIndex, item);
            return true;
        });
    }
}

void CAutoBLFList::UpdateBlfListDsskey()
{
    if (!IsEnabled())
        return;

    std::vector<CDssKeyModule*> vecModules = GetDsskeyManagerInstance()->GetAttachedModules();
    const bool bLineKeysLast = IsSettingOn(cfg::AutoBlfListSequenceType);
    if (bLineKeysLast && !vecModules.empty())
        std::rotate(vecModules.begin(), vecModules.begin() + 1, vecModules.end());

    size_t uNextMember = 0;
    for (CDssKeyModule* pModule : vecModules)
        AutoUpdateBLFList(*pModule, uNextMember);
}

void CAutoBLFList::AutoUpdateBLFList(CDssKeyModule& module, size_t& uNextMember)
{
    EditKeyFile(module, [&](int nKeyIndex, pugi::xml_node item) {
        int nLineId = 0;
        const BLF_DATE* pMember = GetBlfListInfo(uNextMember, nLineId);
        CDssKey* pKey = module.GetDSSKey(nKeyIndex, true);
        if (pMember == nullptr || !IsFreeForMember(pKey))
            return false;

        ++uNextMember;
        if (ShowsMember(pKey, *pMember, nLineId))
        {
            KEY_INFO("BlfList:[%s] nochange\n", pMember->strNumber.c_str());
            return false;
        }

        auto* pListKey = static_cast<CDssKeyBLFList*>(ChangeKeyType(module, nKeyIndex, item, DT_BLF_LIST, nLineId));
        pListKey->ShowMember(*pMember, pMember->nStatus);
        return true;
    });
}

void CAutoBLFList::EditKeyFile(CDssKeyModule& module, const ItemEditor& edit)
{
    const chAutoLock lock(m_mutexFile);
    pugi::xml_document document;
    if (!LoadXmlFile(document, module.GetFullPath()))
        return;

    bool bChanged = false;
    pugi::xml_node item = document.child(ROOT).child(ITEM);
    for (int nKeyIndex = 0; item && nKeyIndex < module.GetAllDsskeyNum(); ++nKeyIndex, item = item.next_sibling())
        bChanged |= edit(nKeyIndex, item);
    if (!bChanged)
        return;

    if (!SaveXmlFile(document, module.GetFullPath()))
        KEY_WARN("cannot save the key file %s\n", module.GetFullPath().c_str());
    GetDsskeyManagerInstance()->CopyXMLConfigToINI(module.GetModuleType(), module.GetEXPModuleIndex());
}
