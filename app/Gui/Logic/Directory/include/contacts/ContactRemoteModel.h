// The remote phone book: up to five sources, each a tree of XML pages on a server. A reload downloads the sources and
// every page they link to in the background; all of it is held in one tree, keyed by URL.
#pragma once

#include <contacts/ContactRemoteItems.h>
#include <contacts/DownloadStatus.h>
#include <contacts/TinyTree.h>
#include <kva/Locks.h>
#include <workers/TaskActionCallbackBase.h>

#include <deque>
#include <functional>
#include <map>

struct ContactGeneralItemData;

/// The sources file was read again.
inline constexpr unsigned REMOTE_NOTIFY_SOURCES_RELOADED = 1821;
/// The current page's download has ended; lParam is 1 when it failed. Also sent, with 0, for a reload that had
/// nothing to start.
inline constexpr unsigned REMOTE_NOTIFY_PAGE_LOADED = 1822;
inline constexpr unsigned REMOTE_NOTIFY_RELOAD_STARTED = 1823;

/// The key of the tree's root, which stands for all sources.
inline constexpr char kRemoteRootUrl[] = "<URL>All";
/// "remote_phonebook_1" in a click action names slot 0.
inline constexpr char kRemoteSourcePattern[] = "remote_phonebook_x";
/// Opens the choice of sources.
inline constexpr char kRemoteSourcesAction[] = "OpenDirectoryPage(remote_contact_list.xml)";

namespace NS_DIRECTORY
{

class CContactRemoteAction;
class CContactRemoteSearchAction;
class CContactRemoteSearchHelper;

/// GUI thread only, except where a member says otherwise. `m_treeLock` guards the tree, its counts, the downloads and
/// changes to the slots; a search helper's lock comes before it. An empty URL argument means the current page.
class CContactRemoteModel : public NS_TA::CTaskActionCallbackBase
{
public:
    using FileDownloadStatus = NS_DIRECTORY::FileDownloadStatus;

    /// One slot of the sources file.
    struct RemoteConfigItem
    {
        std::string strName;
        std::string strUrl;   ///< of a search source, only up to and including "search.php"
        bool bSearch = false; ///< the source has no fixed content: it answers a search key
        std::string strFullUrl;

        void Reset() { *this = {}; }
    };

    /// One node of the tree.
    struct ItemData
    {
        std::string strTitle;
        std::string strUrl;
        FileDownloadStatus eStatus = FILE_STATUS_NONE;
        std::shared_ptr<const ContactRemoteItemBase> pItem; ///< null for the root and the sources
        int nLevel = -1;
        std::string strAwaitedFile; ///< where the one download that may fill this page is saved

        void Reset() { *this = {}; }
    };

    /// The first call, on the GUI thread, reads the sources and starts the downloads.
    static CContactRemoteModel* GetInstance();
    /// Waits for the pages and searches that workers are reading at this moment.
    static void ReleaseInstance();
    /// For workers: runs `work` while the model cannot be released. False when there is no model. Does not nest.
    static bool WithInstance(const std::function<bool(CContactRemoteModel&)>& work);
    ~CContactRemoteModel() override;

    /// Reads the sources file again and drops all that was downloaded. Always 1.
    int ReloadConfigure();
    /// Restarts the periodic refresh with the configured interval.
    void ProcessAutoUpdate();
    /// Reloads everything, or the source of one page: the FileDownloadStatus of the start, or CONTACT_ERR_NO_NETWORK.
    /// Only reloading everything retries a source that has failed.
    int ReDownload(const std::string& strUrl);
    int Update(bool bAll);
    /// Gives up the menus below a page, or with an empty URL all of them, that are not loaded yet.
    bool CancelDownload(const std::string& strUrl);
    /// Appends the URLs of the pages that failed.
    bool GetFailedMissonList(std::list<std::string>* pUrls) const;

    // The slots. One is configured when it has a name or a URL.
    int GetTotalConfigurableItemCount() const;
    bool IsItemConfigured(int nIndex) const;
    bool IsRemotePhoneBookConfigured() const;
    /// Appends the names that are not empty.
    bool GetConfiguredList(std::list<std::string>* pNames) const;
    std::string GetConfiguredItemName(int nIndex) const;
    std::string GetConfiguredItemUrl(int nIndex) const;
    std::string GetDisplayName() const { return m_strDisplayName; }
    bool IsSearchType(const std::string& strClickAction) const;
    bool IsSearchContact(const std::string& strUrl) const;
    std::string GetFulUrl(const std::string& strUrl) const;
    const RemoteConfigItem* MyGetRemoteConfigDataByIndex(int nIndex) const;

    // Listing. These give a NetworkListResult, and all but the first change the current page.
    int GetContactList(ContactRemoteListData* pList, const std::string& strUrl = {}) const;
    /// Takes the same arguments as the next one, but has no use for the last two.
    int GetContactListByClickAction(ContactRemoteListData* pList, const std::string& strClickAction,
                                    const std::string& strKey = {}, bool bReload = false);
    /// For a search source. With `bReload` it asks the server for the key; without, it lists the last answer.
    int GetSearchListByClickAction(ContactRemoteListData* pList, const std::string& strClickAction,
                                   const std::string& strKey, bool bReload);
    int GetContactListBySoftkey(ContactRemoteListData* pList, int nKeyCode);

    /// Positions count the listed items, then the page keys, then the hot keys. Gives the item's RemoteItemType, and
    /// REMOTE_ITEM_UNIT past the end. A loaded menu becomes the current page; any other menu gives REMOTE_ITEM_NONE
    /// and the reason in `*pListResult`.
    int EnterContactByIndex(int nIndex, int* pListResult, const std::string& strUrl = {});
    /// False on a source's own page.
    bool LeaveBack(bool bToRoot);
    int LeaveOut();
    std::string GetTitle() const;
    /// Of the current page, in its order.
    std::vector<std::string> GetHotKeyNames() const;
    /// The URL itself or, when that is empty, the current page's.
    std::string MyGetUrl(const std::string& strUrl) const;

    // The model keeps neither a selection nor a list of pages.
    bool SetSelectedIndex(int) { return false; }
    int GetSelectedIndex() const { return 0; }
    bool ReqPagingList(bool) { return false; }
    bool GetPageListData(ContactRemoteListData* pList) const;

    bool GetUnitContactByIndex(ContactRemoteUnit* pUnit, int nIndex, const std::string& strUrl) const;
    bool GetUnitContactByIndex(ContactRemoteItemData* pItem, int nIndex) const;
    /// The position among the local contacts, or -1 when there is no such entry or they refuse it.
    int Remote2Local(int nIndex);
    int Remote2Black(int nIndex);
    bool CallOut(const std::string& strNumber, const std::string& strName, int nAccountId);

    /// Search every loaded entry: by number when the key starts with a digit, '*' or '#', otherwise by name. A hit
    /// carries the number that matched, or all its numbers.
    bool SearchWithOneNumber(RemoteSearchListData* pData) const;
    bool SearchWithMultNumber(RemoteSearchListData* pData) const;
    /// Searches all sources, one slot, or the current page, by name or by keypad digits; 0 when the key is empty or
    /// the window lies outside the hits. With `bAll`, any thread.
    int Search(RemoteSearchListData* pData, int nSourceIndex, bool bAll);
    /// The same on a worker. The receiver gets a CContactRemoteSearchAction, unless it is gone by then.
    bool SearchAsync(const std::string& strKey, int nFromIndex, int nCount, NS_TA::CTaskActionCallbackBase* pReceiver,
                     const std::string& strClickAction, bool bAll);
    /// By the exact text of the number. Empty unless IsSearchOn().
    std::string GetContactNameByNumber(const std::string& strNumber) const;
    bool IsSearchOn() const;

    // Filling the tree: any thread. The adds give 0, or -1 when the parent is gone, the URL is in the tree already or
    // the limit of entries, or of links, is reached.
    bool ParseDownloadedFile(const std::string& strPath, const std::string& strUrl);
    /// Runs `step` under the tree's lock if the download saved as `strPath` is still the one that its page waits for.
    bool MyFillPage(const std::string& strPath, const std::string& strUrl, const std::function<void()>& step);
    int MyAddMenuContact(const ContactRemoteMenu& menu, FileDownloadStatus eStatus, const std::string& strParentUrl);
    int MyAddHotKeyContact(const ContactRemoteHotKey& key, FileDownloadStatus eStatus, const std::string& strParentUrl);
    int MyAddPageKeyContact(const ContactRemotePageKey& key, FileDownloadStatus eStatus,
                            const std::string& strParentUrl);
    int MyAddUnitContact(const ContactRemoteUnit& unit, const std::string& strParentUrl);
    int MySetTitle(const std::string& strTitle, const std::string& strUrl);
    void MySortChildrenByUrl(const std::string& strUrl);
    /// 0 when the key is free, otherwise the lowest n for which "key(n)" is.
    int MyFindMixedUrlTimes(const std::string& strUrl) const;
    /// Starts the download of a page that is ready, or queues it while enough downloads are under way, and gives the
    /// page's status: a queued page counts as downloading.
    FileDownloadStatus MyExecDownload(const std::string& strUrl);
    FileDownloadStatus MyFindStatusByUrl(const std::string& strUrl) const;

    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    friend class CContactRemoteSearchHelper;
    using Tree = TinyTree<ItemData, std::string>;
    using Node = Tree::TinyNode;

    CContactRemoteModel();
    bool MyInit();
    bool MyFinal();
    static int OnMessage(msgObject& msg);
    int OnTimeout(msgObject& msg);

    bool MyLoadDataFromConfigXml(const std::string& strFileName);
    bool MyPreLoadConfigure(const std::string& strPath) const;
    bool MyCreateConfigure(const std::string& strPath) const;
    const RemoteConfigItem* MyFindSource(const std::string& strClickAction) const;
    const RemoteConfigItem* MyFindSourceByUrl(const std::string& strUrl) const;

    void MyInitTopChildren();
    bool MyAddNodeByUrl(const std::string& strParentUrl, ItemData data);
    int MyAddItem(std::shared_ptr<const ContactRemoteItemBase> pItem, const std::string& strUrl,
                  FileDownloadStatus eStatus, const std::string& strParentUrl);
    int MyAddLink(std::shared_ptr<const ContactRemoteItemBase> pItem, const std::string& strUrl,
                  FileDownloadStatus eStatus, const std::string& strParentUrl);
    bool MySetStatusByUrl(const std::string& strUrl, FileDownloadStatus eStatus);
    bool MyReleaseTree(const std::string& strUrl);
    int MyClear1stLevelChildren();
    std::string MyGetTopChildUrl(const std::string& strUrl) const;

    // The caller holds the tree's lock for these.
    Node* MyFindAwaitingPage(const std::string& strPath, const std::string& strUrl) const;
    void MyEmptyPage(Node& page);
    const Node* MyGetChildByPosition(const std::string& strUrl, int nIndex) const;
    static bool MyCopyItemList(ContactRemoteListData* pList, const Node& page);

    void RepalceUrl(std::string& strUrl) const;
    bool MyStartDownload(ItemData& page);
    void MyEndDownload();
    bool MyLoadDataFromFile(const std::string& strPath, const std::string& strUrl);
    bool MyExecDownloadTopChildren();
    bool MyCancelDownload(const std::string& strUrl);
    bool MyGetFailedStatusList(std::list<std::string>& urls) const;
    void OnPageDownloaded(const CContactRemoteAction& action);
    static NetworkListResult FileDownStatus2GetListStatus(FileDownloadStatus eStatus);

    bool MyMakeLocalContact(int nIndex, ContactGeneralItemData& contact) const;
    bool MySearchEntries(RemoteSearchListData* pData, bool bAllNumbers) const;
    bool MySearchLocal(const std::string& strKey, int nFromIndex, int nCount, NS_TA::CTaskActionCallbackBase* pReceiver,
                       const std::string& strUrl);
    void MySearchCallBack(CContactRemoteSearchAction& finished);
    void MyForgetSearches();

    static constexpr int m_nMaxUnitCount = 5000;
    /// Menus, hot keys and groups, all sources together. A link brings at most one page, so this also bounds the pages
    /// of one load; a book of 5000 entries needs a few hundred of them.
    static constexpr int m_nMaxLinkCount = 1000;
    /// Page keys, all sources together. They bring no page, so they count apart, or the paging links of the first
    /// pages could leave no room for the links to the last ones; a few on each page that the links bring.
    static constexpr int m_nMaxPageKeyCount = 5000;
    /// Downloads under way at once, which leaves one of the five general workers to the phone's other transfers.
    static constexpr int m_nMaxDownloads = 4;
    static constexpr int m_nMaxLevel = 4;
    static CContactRemoteModel* m_pInst;

    Tree m_tree;
    std::vector<RemoteConfigItem> m_vecConfig;
    std::string m_strCurUrl;
    std::string m_strDisplayName;
    int m_nUnitCount = 0;
    int m_nLinkCount = 0;
    int m_nPageKeyCount = 0;
    bool m_bLinkLimitLogged = false;        ///< once for each time that the limit is reached
    int m_nDownloads = 0;                   ///< started and not yet come back
    std::deque<std::string> m_queueWaiting; ///< the keys of pages that wait for a download to end, oldest first
    mutable chCriticalSection m_treeLock;
    /// For each running search, the action that will carry its answer to whoever asked.
    std::map<NS_TA::CTaskAction*, NS_TA::chReferObjectT<CContactRemoteSearchAction>> m_mapCallBack;
    std::string m_strSearchKey;
    FileDownloadStatus m_ePageStatus = FILE_STATUS_READY;
    const std::unique_ptr<CContactRemoteSearchHelper> m_pSearchHelper;
};

} // namespace NS_DIRECTORY
