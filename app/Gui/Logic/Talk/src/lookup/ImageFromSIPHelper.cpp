#include "lookup/ImageFromSIPHelper.h"

#include "TalkLog.h"
#include "session/SessionSearch.h"

#include <callcore/SipPicAction.h>
#include <callcore/TalklogicManager.h>

#include <kva/DeviceFiles.h>
#include <misc/Text.h>
#include <workers/TaskAction.h>

#include <algorithm>

namespace
{

constexpr std::string_view PICTURE_EXTENSIONS[] = {".png", ".jpg", ".jpeg", ".bmp", ".gif"};

/// As the URL spells it; empty when it names no kind of picture that we know.
std::string ExtensionOf(const std::string& strURL)
{
    for (const std::string_view extension : PICTURE_EXTENSIONS)
    {
        if (EndsWithNoCase(strURL, extension))
            return strURL.substr(strURL.size() - extension.size());
    }
    return {};
}

/// The session of the record that asked for a picture, while that call keeps its id and still names the URL.
const CSingleSession* SessionNaming(const CCallInfo* pAsker, int iCallID, const std::string& strURL)
{
    const auto namesIt = [pAsker, iCallID, &strURL](const CCallInfo& call) {
        return &call == pAsker && call.m_iCallID == iCallID && call.GetCallerImageURL() == strURL;
    };
    return pAsker != nullptr ? FindSessionOfCall(namesIt) : nullptr;
}

void ShowPicture(const CSingleSession& session, const std::string& strPath)
{
    CHelperImageFromSIP::RemoveIfUnused(std::exchange(session.GetCallInfo()->m_strRemotePhoto, strPath));
    TALK_INFO("CHelperImageFromSIP::OnTaskActionCallback pCallInfo->m_strRemotePhoto=%s\n", strPath.c_str());
    CTalklogicManager::GetInstance()->UpdateWnd();
}

} // namespace

CHelperImageFromSIP* CHelperImageFromSIP::GetInstance()
{
    static CHelperImageFromSIP s_instance;
    return &s_instance;
}

CHelperImageFromSIP::~CHelperImageFromSIP()
{
    for (const std::string& strPicture : m_setPictures)
        DeviceFiles::Remove(strPicture);
    for (const auto& download : m_mapDownloads)
        talklogic_DestroySipPicAction(download.first);
}

bool CHelperImageFromSIP::IsDownloadedPicture(const std::string& strPath)
{
    // Contacts and pages hand us paths too, so the text must be one of our own names, not merely look like one.
    return GetInstance()->m_setPictures.contains(DeviceFiles::Normalize(strPath));
}

void CHelperImageFromSIP::RemoveIfUnused(const std::string& strPath)
{
    CHelperImageFromSIP* pHelper = GetInstance();
    const std::string strPicture = DeviceFiles::Normalize(strPath);
    const auto showsIt = [&strPicture](const CCallInfo& call) {
        return DeviceFiles::Normalize(call.m_strRemotePhoto) == strPicture;
    };
    if (!pHelper->m_setPictures.contains(strPicture) || FindSessionOfCall(showsIt) != nullptr)
        return;

    DeviceFiles::Remove(strPicture);
    if (!pHelper->IsPending(strPicture))
        pHelper->m_setPictures.erase(strPicture);
}

bool CHelperImageFromSIP::IsPending(const std::string& strPath) const
{
    return std::ranges::any_of(m_mapDownloads, [&strPath](const auto& download) {
        return DeviceFiles::Normalize(download.first->GetFilePath()) == strPath;
    });
}

const CSipPicAction* CHelperImageFromSIP::RunningFor(const CCallInfo& call) const
{
    const auto running =
        std::ranges::find_if(m_mapDownloads, [&call](const auto& download) { return download.second.pCall == &call; });
    return running != m_mapDownloads.end() ? running->first : nullptr;
}

bool CHelperImageFromSIP::Download(const CCallInfo& call, const std::string& strURL)
{
    // A caller may change its picture as often as it likes, and the server may take a minute for each.
    const CSipPicAction* pRunning = RunningFor(call);
    if (pRunning == nullptr)
        return Start(call, strURL);
    if (pRunning->GetFilePathRemote() == strURL)
        m_mapWaiting.erase(&call);
    else
        m_mapWaiting[&call] = strURL;
    return true;
}

void CHelperImageFromSIP::Forget(const CCallInfo& call)
{
    m_mapWaiting.erase(&call);
    for (auto& [pAction, owner] : m_mapDownloads)
    {
        if (owner.pCall == &call)
            owner.pCall = nullptr;
    }
}

std::string CHelperImageFromSIP::NewPath(int iCallID, const std::string& strURL) const
{
    // The usual name may still be written by an ended call's download, when a new call has been given its id, or be
    // shown while the next picture downloads.
    const std::string strStem = CALLER_PICTURE_PATH_PREFIX + std::to_string(iCallID);
    const std::string strExtension = ExtensionOf(strURL);
    std::string strPath = strStem + strExtension;
    for (int iOther = 1; m_setPictures.contains(strPath); ++iOther)
        strPath = strStem + "-" + std::to_string(iOther) + strExtension;
    return strPath;
}

bool CHelperImageFromSIP::Start(const CCallInfo& call, const std::string& strURL)
{
    const std::string strPath = NewPath(call.m_iCallID, strURL);
    CSipPicAction* pAction = talklogic_CreateSipPicAction(strPath.c_str(), strURL.c_str());
    pAction->SetRead(true);
    pAction->SetSync(false);
    pAction->SetCallback(this);
    // The caller names the picture's server, and the call goes on without the picture.
    pAction->SetBackground(true);
    m_mapDownloads[pAction] = {call.m_iCallID, &call};
    // The result comes back on this thread, so the name is known before the file can be shown.
    if (TaskAction_ExecAction(pAction))
    {
        m_setPictures.insert(strPath);
        return true;
    }

    m_mapDownloads.erase(pAction);
    talklogic_DestroySipPicAction(pAction);
    return false;
}

void CHelperImageFromSIP::StartWaiting(const Owner& owner, const std::string& strEnded)
{
    const auto waiting = m_mapWaiting.extract(owner.pCall);
    if (!waiting)
        return;
    // The call may have gone, or named a picture since that is not to be downloaded. The record is alive while it has
    // a URL waiting, and it may have been given another id since, when its call was replaced.
    const CSingleSession* pSession = SessionNaming(owner.pCall, owner.pCall->m_iCallID, waiting.mapped());
    // A refused picture must not look fetched, or the caller could never have it again.
    if (pSession != nullptr && !Start(*pSession->GetCallInfo(), waiting.mapped()))
        pSession->GetCallInfo()->SetCallerImageURL(strEnded.c_str());
}

void CHelperImageFromSIP::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    TALK_INFO("CHelperImageFromSIP::OnTaskActionCallback\n");
    const auto download = m_mapDownloads.extract(dynamic_cast<CSipPicAction*>(pAction));
    if (!download)
        return;

    const Owner& owner = download.mapped();
    const std::string strPath = download.key()->GetFilePath();
    const std::string strURL = download.key()->GetFilePathRemote();
    // What waited goes first: when the workers refuse it, the call names this picture again, and so is shown it.
    StartWaiting(owner, strURL);
    const CSingleSession* pSession = SessionNaming(owner.pCall, owner.iCallID, strURL);
    if (pAction->IsOperationSucceed() && pSession != nullptr)
        ShowPicture(*pSession, strPath);
    RemoveIfUnused(strPath);
    talklogic_DestroySipPicAction(download.key());
}
