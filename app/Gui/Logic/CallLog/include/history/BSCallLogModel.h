#pragma once

#include <contacts/BroadSoftConfigItem.h>
#include <contacts/DownloadStatus.h>
#include <history/CallLogData.h>
#include <workers/TaskActionCallbackBase.h>

#include <map>
#include <vector>

namespace pugi
{
class xml_node;
}

/// Notification: a download has ended. `lParam` is a HostedLoadResult; the text is the list's URL.
inline constexpr unsigned HOSTED_LOG_NOTIFY_LOADED = 2323;
/// Notification: the set of lists has changed.
inline constexpr unsigned HOSTED_LOG_NOTIFY_SOURCES_CHANGED = 2324;

/// The lists of the hosted log. Click actions name one by its value plus 1.
enum HOSTED_LOG_SOURCE : int
{
    HOSTED_LOG_ALL = 0,
    HOSTED_LOG_PLACED = 1,
    HOSTED_LOG_MISSED = 2,
    HOSTED_LOG_RECEIVED = 3,
};

inline constexpr char HOSTED_LOG_ACTION_PATTERN[] = "broadsoft_calllog_x";

/// What one list keeps of an answer: a thousand calls of each kind, ten times what the phone keeps of its own calls.
/// Each kind has this room of its own, so that a long list of one kind leaves the others whole; calls of a kind that
/// the server names otherwise share one more such room. An answer of tiny entries would otherwise bring some 65,000 of
/// them within a download's size.
inline constexpr size_t HOSTED_LOG_MOST_CALLS_OF_A_KIND = 1000;

namespace NS_CALLLOG
{

/// The call logs that the hosting server keeps for the first account. A list is downloaded when it is first asked for,
/// or after a failure or a cancellation, and then shown from memory until the lists are dropped. GUI thread only.
class CBSCallLogModel : public NS_TA::CTaskActionCallbackBase
{
public:
    static CBSCallLogModel* GetInstance();

    /// There are four sources, or none while the feature is off or the server's settings are incomplete.
    int GetTotalConfigurableItemCount() const { return static_cast<int>(m_vecConfigItem.size()); }
    /// Null, and no effect, for an index out of range. The pointer lasts until the sources are built again.
    BroadSoftConfigItem* GetConfigDataByIndex(int nIndex);
    void SetConfigDataByIndex(int nIndex, const BroadSoftConfigItem& item);
    bool IsItemConfigured(int nIndex) { return !GetConfiguredItemName(nIndex).empty(); }
    std::string GetConfiguredItemName(int nIndex);
    bool IsBroadSoftCallLogConfigured() const;
    bool IsAddCountryCode() const;

    /// False when the feature is off. Loaded lists outlive both.
    bool ReloadBSCallLogConfig();
    void MyClearConfigVector() { m_vecConfigItem.clear(); }

    bool SetBSCallLogDisplayName(const char* pszName);
    std::string GetBSCallLogDisplayName() const { return m_strDisplayName; }

    /// Makes a source the current one and fills the page, whose lines carry no number. The answer is a
    /// NetworkListResult. Showing all calls or the missed ones counts as having seen the phone's missed calls.
    int GetLogListByClickAction(CallLogSimpleListData* pPage, const std::string& strClickAction,
                                const std::string& strUnused = {}, bool bDropLists = false);
    /// Of the current source. The record has the server's time text and no start time.
    bool GetLogDetailByIndex(CallLogDetailData* pDetail, int nIndex) const;
    /// The current source's answer is dropped unannounced. False when it has no list.
    bool CancelDownload();

    /// The server's time text is taken as the phone's local time; its zone offset is ignored.
    static int TransformTime2Time_t(const char* pszTime, int bWithSeconds);
    static std::string CallLogTime2DisplayTime(const char* pszTime, int bWithSeconds);
    static std::string CallLogTime2DetailTime(const char* pszTime, int bWithSeconds);

    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    struct ListItemData
    {
        std::vector<CallLogDetailData> listItem;
        NS_DIRECTORY::FileDownloadStatus nState = NS_DIRECTORY::FILE_STATUS_NONE;
        std::string strAwaitedFile; ///< of the latest download; an earlier one may still come back
    };

    CBSCallLogModel();

    bool MyLoadDataFromConfig();
    ListItemData* MyFindItemData(const std::string& strUrl);
    ListItemData& MyMakeReadyForDownload(const std::string& strUrl);
    bool MyExecDownload(const std::string& strUrl, ListItemData& list);
    std::string MyFreeLocalFile() const;
    static bool MyLoadDataFromFile(ListItemData& list, const std::string& strPath);
    /// Appends the node's calls while `uOfKind`, the calls of this kind read so far, is below its bound. False when
    /// calls were left out.
    static bool MyParseXmlData(const pugi::xml_node& node, ListItemData& list, CALL_TYPE eType, size_t& uOfKind);
    static bool MyCopyList(CallLogSimpleListData& page, const ListItemData& list);

    std::map<std::string, ListItemData> m_mapListItem;
    std::vector<BroadSoftConfigItem> m_vecConfigItem;
    std::vector<std::string> m_vecBusyFile; ///< of the downloads that have not come back
    std::string m_strCurrentUrl;
    std::string m_strDisplayName;
    std::string m_strPassword;
    std::string m_strUserId;
};

} // namespace NS_CALLLOG
