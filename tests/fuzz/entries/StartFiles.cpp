// Files of the phone's own storage that it reads only once, as it starts. The entries read them again through the
// same code, into the object that the phone keeps or into a fresh one.

#include "EntryPoint.h"

#include "keys/ProgrammableKeyManager.h"
#include "local/CallLogFile.h"

#include <callcore/CallLogAddItemData.h>
#include <protocol/PhoneKeys.h>
#include <windowmgr/UIManager.h>

namespace
{

using NS_CALLLOG::CCallLogModel;

constexpr CALL_LOG_LIST CALL_LOG_LISTS[] = {CALL_LOG_ALL, CALL_LOG_MISSED, CALL_LOG_DIALED, CALL_LOG_RECEIVED,
                                            CALL_LOG_FORWARDED};

/// The model is emptied and saved, so that it holds only what the input holds, and reads the input as at start.
CCallLogModel& LoadCallLog(FuzzPhone& phone, const std::string& strFile)
{
    constexpr char CALL_LOG_FILE[] = "/config/data/call_data.xml";
    CCallLogModel& log = *CCallLogModel::GetInstance();
    log.RemoveAllLogsByClickAction(CallLogListAction(CALL_LOG_ALL));
    log.SaveToFile();
    phone.Root().Write(CALL_LOG_FILE, strFile);
    NS_CALLLOG::LoadCallLogFile(log);
    return log;
}

void BrowseCallLog(CCallLogModel& log)
{
    constexpr int PAGE_ROWS = 3;
    for (const CALL_LOG_LIST eList : CALL_LOG_LISTS)
    {
        const std::string strAction = CallLogListAction(eList);
        log.GetLogCountByClickAction(strAction);
        CallLogSimpleListData page;
        page.m_nIndexFrom = 1;
        page.m_nCountToGet = PAGE_ROWS;
        log.GetLogListByClickAction(&page, strAction);
        CallLogDetailData detail;
        log.GetLogDetailByClickAction(&detail, strAction, page.m_nIndexFrom);
    }
    MissedNotifyListData missed;
    log.GetMissedNotifyList(&missed);
    ForwardedNotifyList forwarded;
    log.GetForwardedNotifyList(&forwarded);
    log.GetLastOutCall();
    log.GetLastOutCallAccounId();
}

void SearchCallLog(CCallLogModel& log, const std::string& strKey)
{
    CallLogSearchListData found;
    log.Search(&found, strKey);
    CallLogSearchListData recent;
    log.SearchRecentOutCall(&recent);
    SuperSearchListData suggested;
    log.SearchRecentOutCall(&suggested);
}

/// A new call of each type goes in among those of the file, dated as the file's first entry.
void AddToCallLog(CCallLogModel& log)
{
    CallLogDetailData first;
    log.GetLogDetailByClickAction(&first, CallLogListAction(CALL_LOG_ALL), 0);
    for (const CALL_TYPE eType : {CALL_TYPE_MISSED, CALL_TYPE_DIALED, CALL_TYPE_RECEIVED, CALL_TYPE_FORWARDED})
    {
        CallLogAddItemData call;
        call.eType = eType;
        call.iStartTime = first.m_nStartTime;
        call.strLocalUser = "1001";
        call.strRemoteNumber = first.m_strNumber;
        call.strRemoteName = first.m_strDisplayName;
        call.strForwardNumber = "2002";
        log.AddLog(call);
    }
}

/// The first line is what the user types into the search, the rest the saved log. What was read is listed, searched,
/// added to, thinned and written back.
void FeedCallLogFile(FuzzPhone& phone, const std::string& strInput)
{
    InputReader input(strInput);
    const std::string strKey = input.Line();
    CCallLogModel& log = LoadCallLog(phone, input.Rest());
    BrowseCallLog(log);
    SearchCallLog(log, strKey);
    AddToCallLog(log);
    BrowseCallLog(log);
    log.RemoveLog(CallLogListAction(CALL_LOG_RECEIVED), 0);
    log.RemoveLogList(CallLogListAction(CALL_LOG_ALL), {1, 2});
    log.ResetMissedCall();
    log.SaveToFile();
}

/// Every fixed key is labelled as the idle screen shows it, and pressed there.
void FeedProgrammableKeyFile(FuzzPhone& phone, const std::string& strInput)
{
    constexpr int FIXED_KEYS[] = {
        PHONE_KEY_SOFT1,      PHONE_KEY_SOFT2, PHONE_KEY_SOFT3, PHONE_KEY_SOFT4,    PHONE_KEY_UP,
        PHONE_KEY_DOWN,       PHONE_KEY_LEFT,  PHONE_KEY_RIGHT, PHONE_KEY_OK,       PHONE_KEY_CANCEL,
        PHONE_KEY_CONFERENCE, PHONE_KEY_HOLD,  PHONE_KEY_MUTE,  PHONE_KEY_TRANSFER, PHONE_KEY_HANDFREE,
    };
    phone.Root().Write("/config/data/programkey.xml", strInput);
    const NS_CU::CProgrammableKeyManager keys;
    for (const int nKey : FIXED_KEYS)
    {
        std::string strLabel;
        std::string strAction;
        bool bDefaultLabel = false;
        keys.GetSoftkeyInfo(nKey, strLabel, strAction, bDefaultLabel);
        keys.ProcessProgramableKey(nKey);
        phone.Pump();
        UIManager_ReturnToIdle();
    }
}

const EntryPoints START_FILE_ENTRIES = {
    {"call_log_file", FeedCallLogFile},
    {"programmable_key_file", FeedProgrammableKeyFile},
};

} // namespace
