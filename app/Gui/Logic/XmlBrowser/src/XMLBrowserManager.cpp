#include "XMLBrowserManager.h"

#include "BrowserLog.h"
#include "element/ElementManager.h"
#include "element/ElementStatus.h"
#include "load/XMLBrowserLoadMng.h"

#include <audiopath/Voice.h>
#include <callcore/TalkLogic.h>
#include <dimmer/Backlight.h>
#include <kva/DeviceFiles.h>
#include <kvamsg/KvaMsgHandler.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SipEvents.h>
#include <protocol/SystemMessages.h>
#include <pushpagesview/XmlBrowserUI.h>

namespace
{

constexpr int BEEP_MS = 500;

constexpr int PAGE_TAKEN = 1;
constexpr int PAGE_REFUSED = -1;

int OnBrowserTimer(msgObject& msg)
{
    return CElementStatus::OnTimer(msg.wParam);
}

} // namespace

CXMLBrowserManager* CXMLBrowserManager::GetInstance()
{
    static CXMLBrowserManager s_manager;
    return &s_manager;
}

void CXMLBrowserManager::Init()
{
    KvaMsgHandler_RegisterMsgHandle(TM_TIMER, TM_TIMER, OnBrowserTimer);
    KvaMsgHandler_RegisterMsgHandle(PHONE_MSG_PUSH_XML, PHONE_MSG_PUSH_XML, ProcessMSG);
    KvaMsgHandler_RegisterMsgHandle(PHONE_MSG_XML_SIP_NOTIFY, PHONE_MSG_XML_SIP_NOTIFY, ProcessMSG);
}

bool CXMLBrowserManager::IsAllowShowXML() const
{
    if (talkLogic_IsSessionPlayingRing())
        return false;
    return !talkLogic_SessionExist(false) || configParser_GetConfigInt(cfg::PushXMLBlockInCalling) != 1;
}

void CXMLBrowserManager::Enter(const char* pszUrl, bool bExitFirst)
{
    if (pszUrl == nullptr || !IsAllowShowXML())
        return;

    if (bExitFirst)
        Exit();
    if (!Elements().HasRoomForPage())
        return;
    Elements().LoadElement(pszUrl, LOAD_OPT_DOWNLOAD_AND_PARSE);
    ShowMessageBox(XB_TIP_LOADING, XB_TIP_UNTIL_REMOVED);
}

void CXMLBrowserManager::Exit()
{
    Elements().DeleteAllElement();
    UpdateWnd();
}

bool CXMLBrowserManager::OnAction(int nElementId, XB_ACTION_TYPE eAction, void* pData)
{
    if (eAction != XB_ACTION_EXIT_ALL)
        return Elements().OnAction(nElementId, eAction, pData);

    Exit();
    return true;
}

bool CXMLBrowserManager::GetData(XMLLogicToUIData& data) const
{
    return IsAllowShowXML() && Elements().GetToUIData(data);
}

void CXMLBrowserManager::CancelDownLoad()
{
    CXMLBrowserLoadMng::GetInstance()->CancelLoad();
}

void CXMLBrowserManager::UpdateWnd() const
{
    if (IsAllowShowXML())
        XmlBrowserUI_UpdateWnd();
    else
        XB_INFO("XMLBrowser: no allow to display !\n");
}

void CXMLBrowserManager::ShowMessageBox(XB_TIP_TYPE eTip, unsigned uMilliseconds) const
{
    XmlBrowserUI_ShowMessage(eTip, uMilliseconds);
}

void CXMLBrowserManager::ExitMessageBox() const
{
    XmlBrowserUI_DestroyMessage();
}

void CXMLBrowserManager::OnDeleteElement(int nElementId) const
{
    XmlBrowserUI_ExitXBDlg(nElementId, false);
}

void CXMLBrowserManager::PlayBeep() const
{
    if (talkLogic_SessionExist(false))
        return;

    XB_INFO("PlayBeep\n");
    voice_PlayTone(TONE_BEEP, BEEP_MS, CHANNEL_HANDFREE, TONE_FLAG_PLAY);
}

void CXMLBrowserManager::StopBeep() const
{
    XB_INFO("StopBeep\n");
    voice_StopTone(TONE_BEEP);
}

int CXMLBrowserManager::ProcessMSG(msgObject& msg)
{
    XB_INFO("Receive Message: (0x%X)\n", msg.message);
    return msg.message == PHONE_MSG_PUSH_XML ? Browser().OnPushedPage() : Browser().OnNotifyPage(msg);
}

int CXMLBrowserManager::OnPushedPage()
{
    const std::string strFile = MakeWayForPage();
    DeviceFiles::Rename(PUSHED_PAGE_FILE, strFile);
    XB_INFO("Rename file (%s)to(%s)\n", PUSHED_PAGE_FILE, strFile.c_str());
    Elements().LoadElement(strFile, LOAD_OPT_PARSE);
    return PAGE_TAKEN;
}

int CXMLBrowserManager::OnNotifyPage(const msgObject& msg)
{
    if (configParser_GetConfigInt(cfg::EnableSIPNotifyPushXML) != 1)
    {
        XB_INFO("warning! not accept sip notify.\n");
        return PAGE_REFUSED;
    }
    if (msg.ExtraBytes().empty())
        return PAGE_REFUSED;

    const std::string strFile = MakeWayForPage();
    kvaWriteBinFile(strFile.c_str(), msg.ExtraBytes().data(), msg.ExtraBytes().size());
    Elements().LoadElement(strFile, LOAD_OPT_PARSE);
    return PAGE_TAKEN;
}

std::string CXMLBrowserManager::MakeWayForPage()
{
    Exit();
    backlight_Reset();

    // The names come round again. Should storing the new page fail, the old one must not run a second time.
    std::string strFile = xGetUniqueLoadName();
    DeviceFiles::Remove(strFile);
    return strFile;
}
