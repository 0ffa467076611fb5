// Downloads: starting, reading, finishing and cancelling them. A download is known by its local file, whose name is
// never used twice; a page takes items and an outcome only from the download that it waits for.
#include <contacts/ContactRemoteModel.h>

#include "../ContactsLog.h"
#include "RemoteParsers.h"
#include "RemoteUrl.h"

#include <board/Network.h>
#include <contacts/ContactRemoteActions.h>
#include <kva/DeviceFiles.h>
#include <kvamsg/KvaMsgHandler.h>
#include <misc/Text.h>
#include <misc/XmlFile.h>
#include <prefs/StatusController.h>
#include <sundry/ContactError.h>
#include <sundry/Status.h>

namespace NS_DIRECTORY
{
namespace
{

/// Guarded by the tree's lock.
unsigned g_uDownloadCounter = 0;

} // namespace

// Returns the page's state after the attempt. Only a ready page is started, so asking again for
// one that is downloading returns that state without a second request.
FileDownloadStatus CContactRemoteModel::MyExecDownload(const std::string& strUrl)
{
    if (strUrl.empty())
        return FILE_STATUS_NO_FILE;

    const chAutoLock lock(m_treeLock);
    Node* pPage = m_tree.Find(strUrl);
    if (pPage == nullptr)
        return FILE_STATUS_FAILED;

    ItemData& page = pPage->GetData();
    if (page.eStatus != FILE_STATUS_READY)
    {
        CONTACTS_INFO("CContactRemoteModel::MyExecDownload [%s] Not in ready[%d].\n", LOGGED_URL(strUrl), page.eStatus);
    }
    else if (page.nLevel > m_nMaxLevel)
    {
        CONTACTS_INFO("CContactRemoteModel::MyExecDownload max level [%d] reached!\n", page.nLevel);
        // A page at exactly m_nMaxLevel is still fetched; the one below it is not, which also
        // stops menus that link on without end.
        page.eStatus = FILE_STATUS_TOO_DEEP;
    }
    else
    {
        // The old entries go before the request, so what arrives isn't mixed with them.
        MyEmptyPage(*pPage);
        page.eStatus = MyStartDownload(page) ? FILE_STATUS_DOWNLOADING : FILE_STATUS_FAILED;
        CONTACTS_INFO("CContactRemoteModel::MyExecDownload download [%s] begin(Status[%d]).\n", LOGGED_URL(strUrl),
                      page.eStatus);
    }
    return page.eStatus;
}

/// The caller holds the tree's lock. A page that finds all places taken waits, with no file yet, for MyEndDownload().
bool CContactRemoteModel::MyStartDownload(ItemData& page)
{
    if (m_nDownloads >= m_nMaxDownloads)
    {
        // Counts as started: the page shows as downloading although no request is out. Its empty
        // strAwaitedFile marks it as waiting.
        m_queueWaiting.push_back(page.strUrl);
        return true;
    }

    // Placeholders are filled in a copy, because page.strUrl is the key under which the tree finds
    // the page.
    std::string strRemoteUrl = page.strUrl;
    if (IsSearchContact(page.strUrl))
        RepalceUrl(strRemoteUrl);
    // With the counter at 7 this gives /tmp/RemoteDirectory.0000000007.xml. It is set before the
    // action runs, so the worker finds the page awaiting its file.
    page.strAwaitedFile = CommonAPI_FormatString("/tmp/RemoteDirectory.%010u.xml", g_uDownloadCounter++);

    const auto action = NS_TA::CTaskActionRef::Adopt(
        Directory_CreateContactRemoteAction(page.strAwaitedFile.c_str(), strRemoteUrl.c_str()));
    action->SetSync(false);
    action->SetCallback(this);
    if (!TaskAction_ExecAction(action.data()))
        return false;
    // Counted only once the action is accepted. MyEndDownload() takes one off for each that comes
    // back, and a refused start doesn't come back.
    ++m_nDownloads;
    return true;
}

/// Gives the place of a download that has come back to the pages that have waited longest. One that was released,
/// cancelled or started meanwhile is passed over.
void CContactRemoteModel::MyEndDownload()
{
    const chAutoLock lock(m_treeLock);
    --m_nDownloads;
    // A loop, because a start that fails takes no place and the next page in the queue should then
    // get it. With a maximum of 3, a count that fell to 2 is back at 3 after one good start and
    // the loop ends.
    while (m_nDownloads < m_nMaxDownloads && !m_queueWaiting.empty())
    {
        Node* pPage = m_tree.Find(m_queueWaiting.front());
        m_queueWaiting.pop_front();
        if (pPage == nullptr)
            continue;
        ItemData& page = pPage->GetData();
        // All of these must hold: the page is still wanted, has no request out yet, and couldn't
        // be started. Only then is it marked as failed.
        if (page.eStatus == FILE_STATUS_DOWNLOADING && page.strAwaitedFile.empty() && !MyStartDownload(page))
            page.eStatus = FILE_STATUS_FAILED;
    }
}

// Fills the placeholders of a search source's address. The user's key goes in last, so its text
// isn't scanned for the other placeholders, and it is encoded so that a space or & can't break the
// request.
void CContactRemoteModel::RepalceUrl(std::string& strUrl) const
{
    std::string strAddress;
    netGetWanIP(strAddress);
    PhoneStatusData status;
    NS_SETTING::CStatusController::GetInstance()->GetPhoneStatusData(&status);

    strUrl = CommonAPI_TranslateString(GetFulUrl(strUrl), "#IP", strAddress);
    strUrl = CommonAPI_TranslateString(strUrl, "#MAC", status.m_strMAC);
    strUrl = CommonAPI_TranslateString(strUrl, "#SEARCH", PercentEncode(m_strSearchKey));
    CONTACTS_INFO("After repalce:strUrl = %s\n", LOGGED_URL(strUrl));
}

// The URL of a search request has its placeholders filled and may differ from the tree's key, so
// the shortened form is tried too. The file must match as well: a page that was started again
// awaits a newer file and isn't returned for the old one.
CContactRemoteModel::Node* CContactRemoteModel::MyFindAwaitingPage(const std::string& strPath,
                                                                   const std::string& strUrl) const
{
    for (Node* pPage : {m_tree.Find(strUrl), m_tree.Find(CutAfterSearchScript(strUrl))})
    {
        if (pPage != nullptr && pPage->GetData().strAwaitedFile == strPath)
            return pPage;
    }
    return nullptr;
}

// Check and step share one hold of the lock, so the page can't be cancelled, released or started
// again between them. False means that the step did not run and the items are no longer wanted.
bool CContactRemoteModel::MyFillPage(const std::string& strPath, const std::string& strUrl,
                                     const std::function<void()>& step)
{
    const chAutoLock lock(m_treeLock);
    const Node* pPage = MyFindAwaitingPage(strPath, strUrl);
    if (pPage == nullptr || pPage->GetData().eStatus == FILE_STATUS_CANCELLED)
        return false;
    step();
    return true;
}

// Checks for cancellation first, which spares reading a file that MyFillPage() would turn away.
bool CContactRemoteModel::ParseDownloadedFile(const std::string& strPath, const std::string& strUrl)
{
    return MyFindStatusByUrl(strUrl) != FILE_STATUS_CANCELLED && MyLoadDataFromFile(strPath, strUrl);
}

bool CContactRemoteModel::MyLoadDataFromFile(const std::string& strPath, const std::string& strUrl)
{
    pugi::xml_document document;
    if (!LoadXmlFile(document, strPath))
        return false;

    CContactRemoteParserDelegator parser(*this);
    for (const pugi::xml_node root : document.children())
    {
        // The first root element that a parser recognises decides the outcome. If none is
        // recognised the result is false, and the download ends as failed even though the file
        // arrived.
        if (parser.SelectByRoot(root))
            return parser.Parse(strPath, strUrl, root);
    }
    return false;
}

// Settles a download that has come back, whatever became of its page: the file and the place are
// given up first, then the outcome is recorded and the screen told.
void CContactRemoteModel::OnPageDownloaded(const CContactRemoteAction& action)
{
    const std::string& strUrl = action.GetFilePathRemote();
    const std::string strKey = CutAfterSearchScript(strUrl);
    const FileDownloadStatus eOutcome = action.IsOperationSucceed() ? FILE_STATUS_LOADED : FILE_STATUS_FAILED;
    // The action has already parsed the file by now, so it isn't needed whether that went well or
    // not.
    DeviceFiles::Remove(action.GetFilePath());
    // Comes before the early return below, as a superseded download has used a place too and would
    // otherwise keep it.
    MyEndDownload();
    {
        const chAutoLock lock(m_treeLock);
        Node* pPage = MyFindAwaitingPage(action.GetFilePath(), strUrl);
        // The page is still in the tree but awaits another file, so a newer download will report
        // for it. This one must neither set a state nor notify.
        const bool bSuperseded = pPage == nullptr && (m_tree.Find(strUrl) != nullptr || m_tree.Find(strKey) != nullptr);
        if (bSuperseded)
            return;
        // A cancelled page keeps its state even if the transfer went through.
        if (pPage != nullptr && pPage->GetData().eStatus != FILE_STATUS_CANCELLED)
        {
            CONTACTS_INFO("CContactRemoteModel::OnTaskActionCallback URL[%s] StatusChanged[%d]->[%d]\n",
                          LOGGED_URL(strKey), pPage->GetData().eStatus, eOutcome);
            pPage->GetData().eStatus = eOutcome;
        }
    }
    m_ePageStatus = eOutcome;
    // Hits that were gathered while this page was missing would otherwise go on answering their key.
    MyForgetSearches();

    // The current page may be known by either form of the URL. The last argument of the notice is
    // 1 for a failure and 0 for success.
    if (m_strCurUrl == strKey || m_strCurUrl == strUrl)
    {
        KvaMsgHandler_NotifyApp(false, REMOTE_NOTIFY_PAGE_LOADED, 0, eOutcome == FILE_STATUS_FAILED);
        CONTACTS_INFO("At current page : Send Notif UI\n");
    }
    CONTACTS_INFO("curUrl(%s),remoteUrl(%s)\n", LOGGED_URL(m_strCurUrl), LOGGED_URL(strKey));
}

// Without bAll the whole source above the current page is fetched again, not just that page.
int CContactRemoteModel::Update(bool bAll)
{
    return ReDownload(bAll ? kRemoteRootUrl : m_strCurUrl);
}

// The result is a download state, or CONTACT_ERR_NO_NETWORK if nothing could be tried; in that
// case the loaded pages are kept.
int CContactRemoteModel::ReDownload(const std::string& strUrl)
{
    if (strUrl.empty())
        return FILE_STATUS_FAILED;
    if (!IsNetworkConnected())
        return CONTACT_ERR_NO_NETWORK;

    FileDownloadStatus eResult = FILE_STATUS_FAILED;
    if (strUrl == kRemoteRootUrl)
    {
        CommonUnits_RemoveStatus(PS_REMOTE_PHONEBOOK_FAILED);
        MyClear1stLevelChildren();
        if (MyExecDownloadTopChildren())
            eResult = FILE_STATUS_DOWNLOADING;
    }
    else
    {
        // Looked up before the release, which may remove the page that strUrl names.
        const std::string strSource = MyGetTopChildUrl(strUrl);
        MyReleaseTree(strSource);
        eResult = MyExecDownload(strSource);
    }
    MyForgetSearches();

    // Other outcomes, such as a source without a URL, are told by the return value alone.
    if (eResult == FILE_STATUS_DOWNLOADING)
        KvaMsgHandler_NotifyApp(false, REMOTE_NOTIFY_RELOAD_STARTED, 0, 0);
    else if (eResult == FILE_STATUS_FAILED)
        KvaMsgHandler_NotifyApp(false, REMOTE_NOTIFY_PAGE_LOADED, 0, 0);
    return eResult;
}

bool CContactRemoteModel::MyExecDownloadTopChildren()
{
    // All sources are emptied before the first starts: a link may have moved from one to another, and keys are unique.
    const chAutoLock lock(m_treeLock);
    // Waiting pages are dropped, since each source is queued or started afresh. Downloads already
    // out keep their places until they come back, so m_nDownloads isn't reset.
    m_queueWaiting.clear();
    const Node::Children& sources = m_tree.GetRoot()->GetChildren();
    for (const auto& pSource : sources)
    {
        MyEmptyPage(*pSource);
        ItemData& source = pSource->GetData();
        if (source.strUrl.empty())
            source.eStatus = FILE_STATUS_NO_FILE;
        else
            source.eStatus = IsSearchContact(source.strUrl) ? FILE_STATUS_LOADED : FILE_STATUS_READY;
    }

    bool bStarted = false;
    for (const auto& pSource : sources)
    {
        // The |= evaluates its right side each time, so one started source doesn't keep the others
        // from starting. Sources that only joined the queue count as started too.
        if (pSource->GetData().eStatus == FILE_STATUS_READY)
            bStarted |= MyExecDownload(pSource->GetData().strUrl) == FILE_STATUS_DOWNLOADING;
    }
    return bStarted;
}

// An empty URL cancels from the root, and so reaches the pages of all sources.
bool CContactRemoteModel::CancelDownload(const std::string& strUrl)
{
    m_ePageStatus = FILE_STATUS_CANCELLED;
    return MyCancelDownload(strUrl.empty() ? kRemoteRootUrl : strUrl);
}

// Marks the waiting menus under this page and doesn't interrupt transfers. Their results are
// turned away later, by MyFillPage() for the items and by OnPageDownloaded() for the state. False
// means only that the URL isn't in the tree.
bool CContactRemoteModel::MyCancelDownload(const std::string& strUrl)
{
    const chAutoLock lock(m_treeLock);
    const Node* pPage = m_tree.Find(strUrl);
    if (pPage == nullptr)
        return false;

    for (auto it = m_tree.begin(); it != m_tree.end(); ++it)
    {
        ItemData& data = *it;
        const bool bWaiting = data.eStatus == FILE_STATUS_READY || data.eStatus == FILE_STATUS_DOWNLOADING;
        // Loaded and failed pages keep their state, so what is already there can still be browsed.
        if (bWaiting && Base2Menu(data.pItem.get()) != nullptr && pPage->IsChild(it->GetSelf()))
            data.eStatus = FILE_STATUS_CANCELLED;
    }
    return true;
}

// Appends to the list without clearing it. True even if nothing has failed, so callers have to
// look at the list itself.
bool CContactRemoteModel::GetFailedMissonList(std::list<std::string>* pUrls) const
{
    return pUrls != nullptr && MyGetFailedStatusList(*pUrls);
}

bool CContactRemoteModel::MyGetFailedStatusList(std::list<std::string>& urls) const
{
    const chAutoLock lock(m_treeLock);
    for (const ItemData& data : m_tree)
    {
        if (data.eStatus == FILE_STATUS_FAILED)
            urls.push_back(data.strUrl);
    }
    return true;
}

} // namespace NS_DIRECTORY
