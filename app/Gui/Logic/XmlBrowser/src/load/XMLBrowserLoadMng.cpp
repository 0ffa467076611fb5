/*
 * Starts the background jobs for pages and pictures and routes each finished one to its next step.
 * A downloaded page goes on to the parser and from there to the element manager; a picture goes
 * there directly after its download or its scaling. The pending list ties the steps together: a
 * callback finds its request by key, which is the URL during a download and the local file
 * afterwards. Cancelling empties that list but stops no job, so a late result finds no request and
 * is not delivered.
 */
#include "XMLBrowserLoadMng.h"

#include "BrowserLog.h"
#include "ImageCompressAction.h"
#include "XMLBrowserManager.h"
#include "element/ElementManager.h"
#include "parse/XMLParseAction.h"

#include <kva/DeviceFiles.h>
#include <misc/Url.h>
#include <paramdb/ConfigParser.h>
#include <workers/NetworkFileAction.h>

#include <algorithm>

namespace
{

constexpr int LOAD_NAME_COUNT = 200;
/// Execute pages that open more Execute pages would otherwise multiply until memory runs out.
constexpr int MAX_DOWNLOADS = 64;
/// An Execute page may open an Execute page that opens the page to show; a page opened one step further would
/// only be a page that keeps reopening itself, which would keep the phone busy for ever.
constexpr int MAX_PAGE_HOPS = 2;

NS_TA::CTaskAction* CreateDownload(const std::string& strUrl)
{
    auto* pAction = TaskAction_CreateNetworkFileAction(xGetUniqueLoadName().c_str(), strUrl.c_str());
    pAction->SetUsername(configParser_GetConfigString(cfg::XmlBrowserUser));
    pAction->SetPassword(configParser_GetConfigString(cfg::XmlBrowserPassword));
    pAction->SetRead(true);
    return pAction;
}

/// Always false.
bool Refuse(const char* pszReason)
{
    XB_INFO("%s", pszReason);
    return false;
}

void ShowLoadError(XB_TIP_TYPE eTip)
{
    Browser().ExitMessageBox();
    Browser().ShowMessageBox(eTip, XB_TIP_ERROR_MS);
}

} // namespace

std::string xGetUniqueLoadName()
{
    static int s_nLast = 0;
    // Runs from 1 to 200: after 199 comes 199 % 200 + 1 = 200, and after 200 comes 200 % 200 + 1 =
    // 1.
    s_nLast = s_nLast % LOAD_NAME_COUNT + 1;

    std::string strName = "/tmp/XmlBrowserFile" + std::to_string(s_nLast) + ".xml";
    XB_INFO("GetFileName(%s)\n", strName.c_str());
    return strName;
}

CXMLBrowserLoadMng* CXMLBrowserLoadMng::GetInstance()
{
    static CXMLBrowserLoadMng s_manager;
    return &s_manager;
}

bool CXMLBrowserLoadMng::LoadFile(const std::string& strPath, LOAD_OPT_TYPE eOption, LOAD_FILE_TYPE eFileType,
                                  int nElementId, const CompressImgParam* pParam)
{
    const bool bStarted = StartJob(strPath, eOption, eFileType, pParam);
    // Listed only once the job has started, so a refused job leaves no entry behind. This relies
    // on the result coming back later and not from inside the start.
    if (bStarted)
        AddLoadParam({strPath, "", eOption, nElementId, eFileType, NextPageHops()});
    return bStarted;
}

/// A download comes first, whatever is to follow it.
bool CXMLBrowserLoadMng::StartJob(const std::string& strPath, LOAD_OPT_TYPE eOption, LOAD_FILE_TYPE eFileType,
                                  const CompressImgParam* pParam)
{
    // LOAD_OPT_DOWNLOAD_AND_PARSE is 1 | 2 = 3 and ends up here as well. Its parse bit is not
    // tested again, since OnDownloadDone() parses whatever was requested as a page.
    if ((eOption & LOAD_OPT_DOWNLOAD) != 0)
        return Download(strPath, eFileType);
    if ((eOption & LOAD_OPT_PARSE) != 0)
        return eFileType == LOAD_FILE_PAGE ? ParseXml(strPath)
                                           : Refuse("XMLBrowser: not support file type to parse !\n");
    if ((eOption & LOAD_OPT_COMPRESS) == 0)
        return Refuse("XMLBrowser: not specified load option !\n");
    if (eFileType != LOAD_FILE_IMAGE)
        return Refuse("XMLBrowser: not support file type to compress !\n");
    if (pParam == nullptr)
    {
        XB_NULL_POINTER("XMLBrowserLoadMng");
        return false;
    }
    return CompressImage(strPath, *pParam);
}

void CXMLBrowserLoadMng::CancelLoad()
{
    // The member list is emptied before the loop starts. Downloads that are still running keep
    // their place in m_nDownloads until they return.
    for (const LoadParam& request : std::exchange(m_listPending, {}))
        FreeParam(request);
}

bool CXMLBrowserLoadMng::Download(const std::string& strUrl, LOAD_FILE_TYPE eFileType)
{
    XB_INFO("Download [%s]\n", UrlForLog(strUrl).c_str());
    // The room is checked before the action is created, because only Start() takes over the
    // reference that comes with it.
    if (!HasRoomFor(eFileType) || !Start(CreateDownload(strUrl)))
    {
        XB_INFO("XMLBrowser: download failed !\n");
        return false;
    }
    ++m_nDownloads;
    return true;
}

bool CXMLBrowserLoadMng::HasRoomFor(LOAD_FILE_TYPE eFileType) const
{
    if (m_nDownloads >= MAX_DOWNLOADS)
        return false;
    // A page that a user asks for has -1 + 1 = 0 hops. If it is an Execute page, the pages it
    // opens have 1 and those that these open have 2; the next would have 3 and is refused.
    // Pictures are not held to this limit.
    return eFileType != LOAD_FILE_PAGE || NextPageHops() <= MAX_PAGE_HOPS;
}

bool CXMLBrowserLoadMng::ParseXml(const std::string& strPath)
{
    // A file whose size cannot be read counts as 0 and is left to the parser to judge.
    if (DeviceFiles::Size(strPath).value_or(0) > XB_MAX_PAGE_BYTES)
    {
        ShowLoadError(XB_TIP_FILE_TOO_LARGE);
        return false;
    }
    return Start(NS_TA::CreateObject<CXMLParseAction>(strPath));
}

bool CXMLBrowserLoadMng::CompressImage(const std::string& strPath, const CompressImgParam& param)
{
    return Start(NS_TA::CreateObject<CImageCompressAction>(strPath, param));
}

bool CXMLBrowserLoadMng::Start(NS_TA::CTaskAction* pAction)
{
    // Drops the creator's reference on return, whether or not the job was accepted, so callers
    // must not use `pAction` afterwards.
    const auto action = NS_TA::CTaskActionRef::Adopt(pAction);
    action->SetSync(false);
    action->SetCallback(this);
    return TaskAction_ExecAction(action.data());
}

void CXMLBrowserLoadMng::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    // Has to be tested first: a network action is no CXMLBrowserAction, so the cast in the next
    // branch holds only once it is ruled out.
    if (pAction->GetRequestType() == NS_TA::TA_REQUEST_NETWORK_FILE)
        OnDownloadDone(*static_cast<NS_TA::CNetworkFileAction*>(pAction));
    else if (static_cast<CXMLBrowserAction*>(pAction)->GetLoadActionType() == LOAD_OPT_PARSE)
        OnParseXmlDone(*static_cast<CXMLParseAction*>(pAction));
    else
        OnCompressImageDone(*static_cast<CImageCompressAction*>(pAction));
}

void CXMLBrowserLoadMng::OnDownloadDone(const NS_TA::CNetworkFileAction& action)
{
    // Counted down before any early return, for failed and abandoned downloads too. Otherwise
    // their places would stay taken until no download could start.
    --m_nDownloads;
    XB_INFO("NetworkFile download result id: %d\n", action.GetTaskActionErrorType());
    std::optional<LoadParam> request = TakeLoadParam(action.GetFilePathRemote());
    if (!request)
    {
        XB_INFO("abandon download result [%s]\n", UrlForLog(action.GetFilePathRemote()).c_str());
        // No request owns this file, so nothing else here would delete it.
        DeviceFiles::Remove(action.GetFilePath());
        return;
    }

    // Set before the outcome is looked at, so that FreeParam() below also removes what a failed
    // download may have left.
    request->localPath = action.GetFilePath();
    if (!action.IsOperationSucceed())
    {
        OnDownloadFailed(*request, action.IsTooLarge());
    }
    else if (request->fileType == LOAD_FILE_IMAGE)
    {
        // The path is only lent, and its file is deleted below. The element must be done with both
        // when this call returns.
        Elements().OnLoadFile(request->option, request->elementId, request->localPath.data());
    }
    else if (ParseXml(request->localPath))
    {
        // The parser reports back by file name, so the request is listed again under that name.
        // The early return keeps the file, which the parser still needs.
        request->key = request->localPath;
        m_listPending.push_back(std::move(*request));
        return;
    }
    FreeParam(*request);
}

void CXMLBrowserLoadMng::OnDownloadFailed(const LoadParam& request, bool bTooLarge)
{
    // An image page hears of it first: its redraw would take the tip away again.
    if (request.fileType == LOAD_FILE_IMAGE)
        Elements().OnLoadFile(request.option, request.elementId, nullptr);
    // Only a page gets the tip about its size; a picture that is too large gets the general one.
    ShowLoadError(bTooLarge && request.fileType == LOAD_FILE_PAGE ? XB_TIP_FILE_TOO_LARGE : XB_TIP_LOAD_ERROR);
}

void CXMLBrowserLoadMng::OnParseXmlDone(CXMLParseAction& action)
{
    const std::optional<LoadParam> request = TakeLoadParam(action.GetFileName());
    // The parser is done with a downloaded file, which goes whether parsing worked or not.
    if (request)
        FreeParam(*request);

    if (action.GetErrorCode() != PARSE_OK)
    {
        XB_INFO("Parse XML Error. [%d]\n", action.GetErrorCode());
        const bool bTooLarge = action.GetErrorCode() == PARSE_TOO_LARGE;
        Browser().ShowMessageBox(bTooLarge ? XB_TIP_FILE_TOO_LARGE : XB_TIP_LAYOUT_ERROR, XB_TIP_ERROR_MS);
    }
    else if (request)
    {
        // An Execute page runs its URIs while it is handed over, so the pages they open are counted as its own.
        const int nOuterHops = std::exchange(m_nDeliveringHops, request->hops);
        Elements().OnLoadFile(action.TakeoutData());
        // Puts back the former value instead of -1, so that a delivery nested in another would not
        // end the outer one's count.
        m_nDeliveringHops = nOuterHops;
    }
    else
    {
        XB_INFO("abandon parsed task [%s]\n", action.GetFileName().c_str());
    }
}

void CXMLBrowserLoadMng::OnCompressImageDone(CImageCompressAction& action)
{
    // Only logged, because the element gets the param in either case and can see the failure in
    // `result`.
    if (action.GetErrorCode() != COMPRESS_OK)
        XB_INFO("Compress error [%d]\n", action.GetErrorCode());

    if (const std::optional<LoadParam> request = TakeLoadParam(action.GetImageFile()))
        Elements().OnLoadFile(request->option, request->elementId, action.GetParam());
    else
        XB_INFO("abandon parsed task [%s]\n", UrlForLog(action.GetImageFile()).c_str());
}

/// A page that is asked for twice opens once. Two pages that wait for the same picture each get an answer.
void CXMLBrowserLoadMng::AddLoadParam(LoadParam request)
{
    // A repeated request has already started its own job. The first result takes the single entry,
    // and the second finds none and is dropped.
    const auto isSame = [&](const LoadParam& other) {
        return other.key == request.key && other.elementId == request.elementId;
    };
    if (std::none_of(m_listPending.begin(), m_listPending.end(), isSame))
        m_listPending.push_back(std::move(request));
}

std::optional<LoadParam> CXMLBrowserLoadMng::TakeLoadParam(const std::string& strKey)
{
    // Takes the oldest match. Two elements waiting for the same picture have an entry and a job
    // each, so every result serves one of them.
    const auto it = std::find_if(m_listPending.begin(), m_listPending.end(),
                                 [&](const LoadParam& request) { return request.key == strKey; });
    if (it == m_listPending.end())
        return std::nullopt;

    LoadParam request = std::move(*it);
    m_listPending.erase(it);
    return request;
}

void CXMLBrowserLoadMng::FreeParam(const LoadParam& request)
{
    // Empty for a file that the caller named itself, which is therefore left in place.
    if (!request.localPath.empty())
        DeviceFiles::Remove(request.localPath);
}
