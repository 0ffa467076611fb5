// The hosted directory. Its sources are the user's XSI directories, plus "All Contact", which merges them. Entries are
// kept by the URL they came from, be it a source or a search, and count as loaded while later pages are still coming.
#pragma once

#include <contacts/BroadSoftConfigItem.h>
#include <contacts/ContactBroadSoftItems.h>
#include <contacts/DownloadStatus.h>
#include <kva/Locks.h>
#include <kva/Timer.h>
#include <workers/TaskActionCallbackBase.h>

#include <map>
#include <set>
#include <vector>

namespace NS_TA
{
class CNetworkFileAction;
}

/// A page of a list has come or failed. wParam: the source's index plus 1, or -1 from the eighth source on;
/// lParam: HostedLoadResult; extra: the URL that was asked for.
inline constexpr unsigned HOSTED_NOTIFY_LIST_LOADED = 1920;
/// The settings changed, but there was no network to reload with.
inline constexpr unsigned HOSTED_NOTIFY_RELOAD_REFUSED = 1921;
/// An edited personal entry, which left its list when the edit began, is back in it.
inline constexpr unsigned HOSTED_NOTIFY_EDIT_COMPLETED = 1922;

/// Both the name and the URL of the merged source.
inline constexpr char kHostedAllContacts[] = "All Contact";
/// "broadsoft_phonebook_1" in a click action names source 0.
inline constexpr char kHostedSourcePattern[] = "broadsoft_phonebook_x";
/// Opens the choice of sources.
inline constexpr char kHostedSourcesAction[] = "OpenDirectoryPage(broadsoft_contact_list.xml)";

namespace NS_DIRECTORY
{

class CContactBSTSearchHelper;

/// GUI thread only, except for Search(). The GUI thread changes sources and lists under `m_lock`, and other threads
/// read them under it. The search helper's lock comes before it.
class CContactBroadSoftModel : public NS_TA::CTaskActionCallbackBase
{
public:
    /// The merged list shares its entries with the lists of the sources.
    using EntryList = std::list<std::shared_ptr<ContactBroadSoftItemBase>>;

    struct ListItemData
    {
        EntryList listItem;
        FileDownloadStatus nState = FILE_STATUS_NONE;
        int nTotalAvailableRecords = 0;
        int nNumberOfRecords = 0;
        std::string strAwaitedFile; ///< where the one answer that this list accepts will be saved

        void Reset() { *this = {}; }
    };

    /// The first call, on the GUI thread, reads the settings and starts the downloads. The model is never released.
    static CContactBroadSoftModel* GetInstance();
    ~CContactBroadSoftModel() override;

    /// Rebuilds the sources from the settings and downloads them again: 0, or CONTACT_ERR_NO_NETWORK and no change.
    int ReloadConfigure();
    /// Drops every list and downloads every source.
    bool Update();
    /// Gives up waiting for the list that was opened last.
    bool CancelDownload();
    /// Drops one list, so that opening it downloads it again. False when there is none.
    bool MyRemoveListByUrl(const std::string& strUrl);

    // The sources: "All Contact", the fixed directories that are switched on, then the custom ones in use.
    int GetTotalConfigurableItemCount() const;
    /// Null when there is no such source. Valid until the next reload.
    const BroadSoftConfigItem* GetConfigDataByIndex(int nIndex) const;
    const BroadSoftConfigItem* GetConfigDataByUrl(const std::string& strUrl) const;
    /// Copies the URL too, even an empty one. Lasts until the next reload.
    void SetConfigDataByIndex(int nIndex, const BroadSoftConfigItem& item);
    bool IsItemConfigured(int nIndex) const;
    bool IsItemConfigured(const std::string& strUrl) const;
    std::string GetConfiguredItemName(int nIndex) const;
    /// Counts only the sources that have a name.
    std::string GetConfiguredItemNameInConfigured(int nIndex) const;
    /// Both append. The URLs leave out "All Contact".
    bool GetConfiguredList(std::list<std::string>* pNames) const;
    bool GetConfigureUrlList(std::list<std::string>* pUrls) const;
    std::string GetCofigUrl(const std::string& strClickAction) const;
    /// The index plus 1 of the source that a URL, with or without parameters, belongs to. -1 from the eighth on.
    int GetCofigIndexByFullUrl(const std::string& strUrl) const;
    /// The hosted directory has no title of its own: callers show their default.
    std::string GetDisplayName() const { return m_strDisplayName; }
    bool IsBroadSoftPhoneBookConfigured() const;
    bool IsCustomContact(const std::string& strClickAction) const;
    /// True for a personal directory that the phone may edit.
    bool IsPersonalV2(const std::string& strClickAction) const;
    /// True for the group directory while the enterprise directory, which includes it, is loaded.
    bool IsOnlySearchEnterprise(const std::string& strUrl) const;

    /// Opens a source, or with `bSearch` the server's answer to `criteria`, and gives a NetworkListResult. A list that
    /// failed or was cancelled is downloaded again. `bDropSearchLists` first forgets the answers to earlier searches.
    int GetContactListByClickAction(ContactBroadSoftListData* pPage, const std::string& strClickAction,
                                    ContactBroadSoftItemData& criteria, bool bDropSearchLists, bool bSearch);
    /// The list that was opened or searched last.
    const std::string& GetCurrentUrl() const { return m_strCurrentUrl; }
    /// Asks for nothing. "All Contact" is downloading while one of its lists is, and has failed when all of them have.
    FileDownloadStatus GetListStatus(const std::string& strUrl) const;

    /// Searches what has been downloaded of a source URL or "All Contact". Any thread. An empty key only forgets the
    /// last result, which otherwise answers the same key again and is narrowed by one more character.
    bool Search(ContactBroadSoftListData* pPage, const std::string& strSource, const std::string& strKey);
    bool SearchLocal(ContactBroadSoftListData* pPage, const std::string& strClickAction, const std::string& strKey);
    /// By the exact text of the number. The personal directory wins over the others.
    std::string GetContactNameByNumber(const std::string& strNumber);
    /// In the current list. Use the entry at once: the next page, edit or reload may delete it.
    ContactBroadSoftItemBase* GetBroadSoftContactByName(const std::string& strName);
    /// The position among the local contacts, or -1 when they refuse it or entries of its kind are not copied.
    int BroadSoft2Local(const std::string& strName);
    int BroadSoft2Black(const std::string& strName);
    bool CallOut(const std::string& strNumber, const std::string& strName);

    // The personal directory. A change shows at once and is sent in the background; the server's answer is not looked
    // at. The result is 1 when a request is under way. A name in use sets CONTACT_ERR_CONTACT_EXISTS.
    int AddContact2Personal(const ContactBroadSoftPersonal* pEntry);
    /// Deletes the old entry on the server and then adds the new one.
    int EditPersonalContact(const std::string& strClickAction, const std::string& strOldName,
                            const ContactBroadSoftPersonal& entry);
    /// Takes the names out of `names` and deletes them one after the other.
    bool DeleteContactsInPersonal(std::list<std::string>& names, const std::string& strClickAction);

    static bool IsCommonDir(const std::string& strUrl);
    static bool IsPersonal(const std::string& strUrl);
    static bool IsV1_0(const std::string& strUrl);
    /// Percent-encodes the value.
    static void AddUrlParameter(std::string& strUrl, const std::string& strKey, const std::string& strValue,
                                bool bWildcard, bool bCaseSensitive);
    static void SetSearchCriteriaModeOr(std::string& strUrl, bool bOn);
    /// Cuts off the paging parameters, which leaves the key of the URL's list.
    static void FilterParameters(std::string& strUrl);

    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    friend class CContactBSTSearchHelper;
    using TransferRef = NS_TA::chReferObjectT<NS_TA::CNetworkFileAction>;

    CContactBroadSoftModel();
    bool MyInit();
    bool MyFinal();
    int OnTimeoutMessage(msgObject& msg);

    bool MyLoadDataFromConfig();
    void MyAddSource(const std::string& strName, const std::string& strUrl);
    void MyClearConfigVector();
    const BroadSoftConfigItem* MyFindSource(const std::string& strClickAction) const;

    void MyLoadCustomSources();
    bool MyDownloadCustomList();
    void OnCustomListAnswer(const NS_TA::CNetworkFileAction& action);
    void MyInsertCustomConfig(const std::string& strPrefix, const std::string& strNames);
    static bool MyLoadCustomListFromFile(std::string& strNames, const std::string& strPath);
    static void ClearCustomList(bool bUseListToo);
    static void ResetCustomListStatus();

    ListItemData* MyFindItemData(const std::string& strUrl) const;
    bool MyClearMap(bool bKeepConfigured);
    void MyRemoveEntry(ListItemData& list, EntryList::iterator position);
    void ReCreatAllContactList(const std::list<std::string>& urls);
    const ListItemData* MyGetListToSearch(const std::string& strSource);
    int MyOpenSource(ContactBroadSoftListData* pPage, std::string strUrl, ContactBroadSoftItemData* pCriteria);
    int MyOpenAllContacts(ContactBroadSoftListData* pPage, ContactBroadSoftItemData* pCriteria);
    int MyStartDownloads(const std::list<std::string>& urls);
    bool MyCopyList(ContactBroadSoftListData* pPage, const std::list<std::string>& urls);
    static bool MyCopyList(ContactBroadSoftListData* pPage, const ListItemData* pList);
    bool PreSearchProcess(std::string& strUrl, ContactBroadSoftItemData& criteria) const;
    static void AddParameters(std::string& strUrl, const ContactBroadSoftItemData& criteria);

    FileDownloadStatus MyMakeReadyForDownload(const std::string& strUrl);
    FileDownloadStatus MyExecDownload(const std::string& strUrl);
    std::string MyNextDownloadFile();
    TransferRef MyCreateTransfer(const std::string& strPath, const std::string& strUrl);
    bool MyStartTransfer(const TransferRef& transfer);
    void OnListAnswer(const NS_TA::CNetworkFileAction& action, const std::string& strUrl, ListItemData& list);
    bool MyLoadDataFromFile(const std::string& strUrl, const std::string& strPath, bool bFirstPage);
    void MyRequestNextPage(const std::string& strUrl, ListItemData& list, const std::string& strPageSize);

    int AddPersonal(const std::string& strUrl, const ContactBroadSoftPersonal& entry, bool bCompletesEdit);
    void MyPlacePersonal(ListItemData& list, const ContactBroadSoftPersonal& entry);
    int EditPersonal(const std::string& strUrl, const std::string& strOldName, const ContactBroadSoftPersonal& entry);
    bool BeforeDeleteList(const std::string& strUrl, std::list<std::string>& names);
    int DeletePersonal(const std::string& strUrl);
    int MyDeleteNext(const std::string& strFinishedUrl);
    int MyExecDelete(const std::string& strUrl, const std::string& strName);
    int MyExecPost(const std::string& strUrl, const ContactBroadSoftPersonal& entry);
    static bool SaveToFile(const ContactBroadSoftPersonal& entry, const std::string& strPath);
    void OnDeleteAnswer(const std::string& strUrl);
    static void OnPostAnswer(const std::string& strBodyFile);

    /// Entries of one list, be it a directory or a search; the server's own search reaches those beyond. The same as
    /// the remote phone book keeps.
    static constexpr int m_nMaxListEntries = 5000;
    static CContactBroadSoftModel* m_pInst;

    std::map<std::string, std::unique_ptr<ListItemData>> m_mapListItem;
    std::vector<std::unique_ptr<BroadSoftConfigItem>> m_vecConfigItem;
    const std::string m_strDisplayName;
    std::string m_strCurrentUrl;
    const std::unique_ptr<CContactBSTSearchHelper> m_pSearchHelper;
    ListItemData* m_pAllContactList = nullptr;
    int m_nFileIndex = 0;
    std::set<std::string> m_setBusyFile; ///< the local files of the transfers that have not come back yet
    std::string m_strCustomListFile;     ///< where the awaited list of custom directories will be saved
    std::list<std::string> m_listPendingDelete;
    std::map<std::string, ContactBroadSoftPersonal> m_mapPendingEdit; ///< by the URL of the DELETE that goes first
    std::string m_strUserId;
    std::string m_strPassword;
    std::string m_strPort;
    std::string m_strBaseUrl;
    chThreadTimer m_timerUpdate;
    bool m_bEnterpriseConfigured = false;
    mutable chCriticalSection m_lock;
};

} // namespace NS_DIRECTORY
