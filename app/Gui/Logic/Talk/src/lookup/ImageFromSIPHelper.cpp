#include "lookup/ImageFromSIPHelper.h"

#include "TalkLog.h"
#include "session/SessionSearch.h"

#include <callcore/CallTypes.h>
#include <callcore/SipPicAction.h>
#include <callcore/TalklogicManager.h>

#include <kva/DeviceFiles.h>
#include <misc/Text.h>
#include <workers/TaskAction.h>

#include <algorithm>

namespace
{

constexpr char PICTURE_PATH_PREFIX[] = "/tmp/SIPPic";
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

void ShowPicture(int iCallID, const std::string& strPath)
{
    // A call that is still being dialled has no id either, so a picture for no call must not land on it.
    if (iCallID == NO_CALL_ID)
        return;
    const CSingleSession* pSession =
        FindSessionOfCall([iCallID](const CCallInfo& call) { return call.m_iCallID == iCallID; });
    if (pSession == nullptr)
        return;

    CHelperImageFromSIP::RemoveIfUnused(std::exchange(pSession->GetCallInfo()->m_strRemotePhoto, strPath));
    TALK_INFO("CHelperImageFromSIP::OnTaskActionCallback pCallInfo->m_strRemotePhoto=%s\n", strPath.c_str());
    CTalklogicManager::GetInstance()->UpdateWnd();
}

} // namespace

CHelperImageFromSIP* CHelperImageFromSIP::GetInstance()
{
    static CHelperImageFromSIP s_instance;
    return &s_instance;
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
    return std::ranges::any_of(m_mapCallIDs, [&strPath](const auto& download) {
        return DeviceFiles::Normalize(download.first->GetFilePath()) == strPath;
    });
}

const CSipPicAction* CHelperImageFromSIP::RunningFor(int iCallID) const
{
    const auto running =
        std::ranges::find_if(m_mapCallIDs, [iCallID](const auto& download) { return download.second == iCallID; });
    return running != m_mapCallIDs.end() ? running->first : nullptr;
}

bool CHelperImageFromSIP::Download(int iCallID, const std::string& strURL)
{
    // A caller may change its picture as often as it likes, and the server may take a minute for each.
    const CSipPicAction* pRunning = RunningFor(iCallID);
    if (pRunning == nullptr)
        return Start(iCallID, strURL);
    if (pRunning->GetFilePathRemote() == strURL)
        m_mapWaiting.erase(iCallID);
    else
        m_mapWaiting[iCallID] = strURL;
    return true;
}

bool CHelperImageFromSIP::Start(int iCallID, const std::string& strURL)
{
    const std::string strPath = PICTURE_PATH_PREFIX + std::to_string(iCallID) + ExtensionOf(strURL);
    CSipPicAction* pAction = talklogic_CreateSipPicAction(strPath.c_str(), strURL.c_str());
    pAction->SetRead(true);
    pAction->SetSync(false);
    pAction->SetCallback(this);
    // The caller names the picture's server, and the call goes on without the picture.
    pAction->SetBackground(true);
    m_mapCallIDs[pAction] = iCallID;
    // The result comes back on this thread, so the name is known before the file can be shown.
    if (TaskAction_ExecAction(pAction))
    {
        m_setPictures.insert(strPath);
        return true;
    }

    m_mapCallIDs.erase(pAction);
    talklogic_DestroySipPicAction(pAction);
    return false;
}

void CHelperImageFromSIP::StartWaiting(int iCallID, const std::string& strEnded)
{
    const auto waiting = m_mapWaiting.extract(iCallID);
    if (!waiting)
        return;
    // The call may have gone, or named a picture since that is not to be downloaded.
    const std::string& strURL = waiting.mapped();
    const auto wantsIt = [iCallID, &strURL](const CCallInfo& call) {
        return call.m_iCallID == iCallID && call.GetCallerImageURL() == strURL;
    };
    const CSingleSession* pSession = FindSessionOfCall(wantsIt);
    // A refused picture must not look fetched, or the caller could never have it again.
    if (pSession != nullptr && !Start(iCallID, strURL))
        pSession->GetCallInfo()->SetCallerImageURL(strEnded.c_str());
}

void CHelperImageFromSIP::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    TALK_INFO("CHelperImageFromSIP::OnTaskActionCallback\n");
    const auto download = m_mapCallIDs.extract(dynamic_cast<CSipPicAction*>(pAction));
    if (!download)
        return;

    const std::string strPath = download.key()->GetFilePath();
    const std::string strURL = download.key()->GetFilePathRemote();
    if (pAction->IsOperationSucceed())
        ShowPicture(download.mapped(), strPath);
    RemoveIfUnused(strPath);
    talklogic_DestroySipPicAction(download.key());
    StartWaiting(download.mapped(), strURL);
}
