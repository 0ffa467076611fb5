// What the pickup menu and the web pages learn about the BLF list keys.

#include "BLFListProcessor.h"

#include "../KeyLog.h"
#include "../Neighbours.h"
#include "../keys/BLFKeys.h"

#include <keypanel/BLFListParse.h>
#include <keypanel/DssKeyApi.h>
#include <keypanel/DssKeyCallPark.h>
#include <keypanel/DssKeyManager.h>
#include <kva/DeviceFiles.h>
#include <kva/Registry.h>
#include <kvamsg/KvaMsgHandler.h>
#include <misc/CharField.h>
#include <misc/Text.h>
#include <protocol/SipEvents.h>
#include <protocol/SystemMessages.h>

namespace
{

/// It has two forms, for different readers: an ini file after each list, and a bare text in answer to a query.
constexpr char SUMMARY_FILE[] = "/tmp/tmpBLFListValues";
constexpr size_t MAX_SUMMARY_ENTRY_LENGTH = 44;
constexpr size_t MAX_SUMMARY_LENGTH = 1759;
constexpr char NO_SUCH_PANEL[] = " ";

/// The wParam of PHONE_MSG_QUERY_BLF_LIST.
enum PANEL_KIND : int
{
    PANEL_LINE_KEYS = 0,
    PANEL_EXPANSION = 2,
};

/// What the pickup menu was told last.
std::vector<key_status> g_listKeyStatus;

void NotifyKeyStatus(PICKUP_UPDATE_KIND eKind)
{
    if (g_listKeyStatus.empty())
        return;

    KvaMsgHandler_NotifyAppEx(false, PHONE_MSG_PICKUP_UPDATE, 0, eKind,
                              static_cast<int>(g_listKeyStatus.size() * sizeof(key_status)), g_listKeyStatus.data());
}

/// The contact's name for the first number that has one.
std::string BLFList_GetNameFromContact(std::initializer_list<std::string> numbers, const std::string& strFallback)
{
    for (const std::string& strNumber : numbers)
    {
        if (std::string strName = FindContactName(strNumber); !strName.empty())
            return strName;
    }
    return strFallback;
}

key_status MakeKeyStatus(const CDssKeyBLFList& key, const BLF_DATE& entry)
{
    key_status status{};
    status.nKey = DSSKEYINFO(key.GetKeyInfo()).GetAbsoluteIndex();
    status.nLineId = key.GetLineID();
    status.nStatus = entry.nStatus;
    CopyToField(status.szLocal, BLFList_GetNameFromContact({entry.strNumber, entry.strExt}, entry.strName));
    CopyToField(status.szRemote, BLFList_GetNameFromContact({entry.strRemoteNumber}, entry.strRemoteName));
    return status;
}

std::string GetBlfListValues(int nPanelKind, int nModuleNumber)
{
    CDssKeyModule* pModule = nullptr;
    if (nPanelKind == PANEL_LINE_KEYS)
        pModule = GetDsskeyManagerInstance()->GetDssKeyModule(DMT_LINEKEY);
    else if (nPanelKind == PANEL_EXPANSION && nModuleNumber > 0)
        pModule = GetDsskeyManagerInstance()->GetExpansionModule(nModuleNumber - 1);
    if (pModule == nullptr)
        return NO_SUCH_PANEL;

    std::string strValues;
    pModule->ForEachKey<CDssKeyBLFList>([&](const CDssKeyBLFList& key) {
        if (!key.GetValue().empty())
            strValues += CommonAPI_FormatString("%d?=%s?=%s?=%s$", key.GetDsskeyID() + 1, key.GetValue().c_str(),
                                                key.GetLabel().c_str(), key.GetExtension().c_str());
    });
    return strValues;
}

int OnQueryBlflist(msgObject& msg)
{
    if (!DeviceFiles::Replace(SUMMARY_FILE, GetBlfListValues(msg.SignedWParam(), msg.SignedLParam())))
        KEY_WARN("cannot write %s\n", SUMMARY_FILE);
    return 1;
}

/// The settings that choose the lamps' looks may have changed.
int OnBlfConfigChange(msgObject&)
{
    KEY_INFO("[BLFlistProcessor]: Receive Msg[PHONE_MSG_WEB_BLFLISTCONFIG_CHANGE]\n");
    GetDsskeyManagerInstance()->ForEachAttachedKey<CDssKey>([](CDssKey& key) {
        if (auto* pParkKey = dynamic_cast<CDssKeyCallPark*>(&key))
            pParkKey->ForceUpdate();
        else if (auto* pWatchingKey = dynamic_cast<CDssKeyBLFBase*>(&key))
            pWatchingKey->ForceUpdate(true, true);
    });
    return 1;
}

/// Without a network nothing can be picked up.
int BLFList_OnNetworkException(msgObject& msg)
{
    KEY_INFO("BLFList_OnNetworkException(wParam[%d], lParam[%d])\n", msg.SignedWParam(), msg.SignedLParam());
    if (msg.wParam != 0)
        return 1;

    for (key_status& status : g_listKeyStatus)
        status.nStatus = CN_BLF_STATUS_IDLE;
    NotifyKeyStatus(PICKUP_COMPLETE_SET);
    g_listKeyStatus.clear();
    return 1;
}

} // namespace

void BLFList_RegisterMSGHandler()
{
    KvaMsgHandler_RegisterMsgHandle(PHONE_MSG_QUERY_BLF_LIST, PHONE_MSG_QUERY_BLF_LIST, OnQueryBlflist);
    KvaMsgHandler_RegisterMsgHandle(PHONE_MSG_WEB_BLFLISTCONFIG_CHANGE, PHONE_MSG_WEB_BLFLISTCONFIG_CHANGE,
                                    OnBlfConfigChange);
    KvaMsgHandler_RegisterMsgHandle(BROAD_MSG_NETWORK_EXCEPTION, BROAD_MSG_NETWORK_EXCEPTION,
                                    BLFList_OnNetworkException);
}

void BLFList_PostKeyStatusUpdateMsg(int nLineId, const CBLFListParse& parse)
{
    KEY_INFO("BLFList_PostKeyStatusUpdateMsg(nLineID[%d])\n", nLineId);
    g_listKeyStatus.clear();
    bool bDropped = false;
    GetDsskeyManagerInstance()->ForEachAttachedKey<CDssKeyBLFList>([&](const CDssKeyBLFList& key) {
        if (key.GetLineID() != nLineId)
            return;
        for (const BLF_DATE& entry : parse.GetEntries())
        {
            if (entry.strNumber != key.GetValue() || entry.strName != key.GetLabel())
                continue;
            bDropped = g_listKeyStatus.size() == MAX_PICKUP_RECORDS;
            if (bDropped)
                return;
            g_listKeyStatus.push_back(MakeKeyStatus(key, entry));
        }
    });
    if (bDropped)
        KEY_WARN("the pickup menu hears of the first %zu calls only\n", MAX_PICKUP_RECORDS);
    NotifyKeyStatus(PICKUP_CHANGES);
}

void CDssKeyManager::WriteBlfListValuesToTmp() const
{
    CDssKeyModule* pModule = GetDssKeyModule(DMT_LINEKEY);
    if (pModule == nullptr)
        return;

    std::string strValues;
    pModule->ForEachKey<CDssKeyBLFList>([&](const CDssKeyBLFList& key) {
        if (!key.GetValue().empty())
            strValues += CommonAPI_FormatString("%d=%s$", key.GetDsskeyID() + 1, key.GetValue().c_str())
                             .substr(0, MAX_SUMMARY_ENTRY_LENGTH);
    });
    kvaSetProfileString(SUMMARY_FILE, "BLFListValue", "LineKey", strValues.substr(0, MAX_SUMMARY_LENGTH).c_str());
}
