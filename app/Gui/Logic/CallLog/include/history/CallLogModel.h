#pragma once

#include <history/CallLogData.h>
#include <history/SearchData.h>
#include <kva/Message.h>

#include <functional>
#include <memory>
#include <mutex>

struct CallLogAddItemData;

namespace NS_CALLLOG
{

class CCallLogSearchHelper;

/// The local call log: the last 100 placed, received, missed and forwarded calls, newest first. It is saved five
/// seconds after the first of a series of changes, and at exit.
///
/// Missed and forwarded calls are new until the user has seen them. While there are any, their number shows in the
/// status list and the backlight stays on. After a restart no call is new.
///
/// Lists are named by click action (CallLogListAction()), and entries by their position in that list.
///
/// GUI thread only, but for the three searches. They hold the lock that the GUI thread takes to change an entry.
class CCallLogModel
{
public:
    struct ItemData
    {
        std::string m_strLocalSIPName;
        std::string m_strLocalSIPServer;
        std::string m_strDisplayName;
        std::string m_strRemoteNumber;
        std::string m_strRemoteServer;
        std::string m_strForwardToNumber; ///< the target of a forwarded call is not saved
        std::string m_strForwardToServer;
        std::string m_strForwardToName;
        std::string m_strNameIndex; ///< the display name in keypad digits
        CALL_TYPE m_eType = CALL_TYPE_UNKNOWN;
        int m_nStartTime = 0;
        int m_nDuration = 0;
        bool m_bNew = false;

        void SetDisplayName(const std::string& strName);
        const std::string& NameOrNumber() const
        {
            return m_strDisplayName.empty() ? m_strRemoteNumber : m_strDisplayName;
        }
        /// Type 0 stands for all.
        bool IsListedUnder(int nType) const { return nType == CALL_TYPE_UNKNOWN || nType == m_eType; }
        bool IsNew(CALL_TYPE eType) const { return m_bNew && m_eType == eType; }
    };
    using ItemList = std::list<ItemData>;

    /// The first call, which belongs on the GUI thread, reads the file.
    static CCallLogModel* GetInstance();

    static bool IsLoggedType(int nType) { return nType >= CALL_TYPE_DIALED && nType <= CALL_TYPE_FORWARDED; }
    /// 0, or -1 if such calls are not logged.
    int AddLog(const CallLogAddItemData& data);

    /// Listing missed or forwarded calls counts as seeing them.
    bool GetLogListByClickAction(CallLogSimpleListData* pPage, const std::string& strAction);
    bool GetLogDetailByClickAction(CallLogDetailData* pDetail, const std::string& strAction, int nIndex) const;
    /// Of missed and of forwarded calls, only the new ones count.
    int GetLogCountByClickAction(const std::string& strAction) const;
    /// The CALL_TYPE that the list shows, 0 for all; negative when the text names no list.
    static int GetCallTypeByClickActon(const std::string& strAction);

    bool RemoveLog(const std::string& strAction, int nIndex);
    /// Positions that name no entry are ignored.
    bool RemoveLogList(const std::string& strAction, const std::list<int>& listIndexes);
    bool RemoveAllLogsByClickAction(const std::string& strAction);

    /// The new calls by caller, appended in the order of each caller's newest.
    bool GetMissedNotifyList(MissedNotifyListData* pList) const;
    bool GetForwardedNotifyList(ForwardedNotifyList* pList) const;
    /// These four mark calls as seen.
    void ResetMissedCall() { MyClearMissedList(); }
    void ResetForwardedCall() { MyClearForwardedList(); }
    void RemoveMissedDirtyByNumber(const std::string& strNumber);
    void RemoveForwardDirtyByNumber(const std::string& strNumber);

    /// Numbers; empty if there is no such call.
    std::string GetLastOutCall() const;
    std::string GetLastNewInCall() const;
    /// Of the newest placed call whose account can be used; -1 if there is none.
    int GetLastOutCallAccounId() const;
    /// Serves only the list of placed calls.
    void RedialNumberByClickAction(const std::string& strAction) const;
    static void EnterTalkUI(const std::string& strNumber);
    static bool CallOut(const std::string& strNumber, const std::string& strName);

    /// These three keep the names in step with the local contacts.
    bool UpdateLog(const CallLogUpdateData& data);
    void UpdateDispName(const std::list<SuperSearchItemData>& listNames);
    bool ResetLogContactName();

    /// Each party once, by name. A key that starts with a keypad digit matches numbers and names spelt on the keypad;
    /// any other matches names. False for an empty key.
    bool Search(CallLogSearchListData* pPage, const std::string& strKey);
    /// The placed numbers, most often called first.
    bool SearchRecentOutCall(CallLogSearchListData* pPage);
    /// The same up to the tenth, whatever count is asked for.
    bool SearchRecentOutCall(SuperSearchListData* pPage);

    /// False when nothing had changed, or when the write failed; it is then tried again later.
    bool SaveToFile();
    /// Whether there are changes that are not in the file yet.
    bool MyGetDirty() const { return m_bDirty; }
    static int OnMessage(msgObject& msg);

private:
    CCallLogModel();
    ~CCallLogModel();

    /// The reading of the file, which the constructor calls.
    friend bool LoadCallLogFile(CCallLogModel& model);
    void MyInsertLog(const ItemData& item, bool bMarkDirty);
    void MySetDirty(bool bDirty);
    void MyClearLogListByType(int nType);
    /// `fnRename` tells whether it changed the entry in a way that has to be saved.
    bool RenameEach(const std::function<bool(ItemData&)>& fnRename);
    const ItemData* FindAt(int nType, int nIndex) const;
    int CountOf(int nType) const;

    int CountNew(CALL_TYPE eType) const;
    /// Without a number, all calls of the type.
    void MarkSeen(CALL_TYPE eType, const std::optional<std::string>& number = std::nullopt);
    void ClearNotices(int nType);
    void MyClearMissedList();
    void MyClearForwardedList();
    void MyCheckStatus(int nType) const;

    std::recursive_mutex m_mutex;
    ItemList m_listItemData;
    const std::unique_ptr<CCallLogSearchHelper> m_pSearchHelper;
    bool m_bDirty = false;
};

} // namespace NS_CALLLOG
