#include "ZeroController.h"

#include "AutopControl.h"
#include "ZeroLog.h"

#include <baseview/BaseUI.h>
#include <baseview/NetworkChangeObject.h>
#include <board/Device.h>
#include <firstboot/ZeroPages.h>
#include <firstbootview/InitwizUI.h>
#include <kva/Clock.h>
#include <paramdb/ConfigParser.h>

namespace
{

/// Time to read why the phone is about to go dark.
constexpr int REBOOT_NOTICE_MS = 5000;

struct Transition
{
    const char* pszPage;
    const char* pszAction;
    const char* pszNextPage;
};

constexpr Transition TRANSITIONS[] = {
    {ZERO_PAGE_MAIN, ZERO_ACTION_NEXT, ZERO_PAGE_NETWORK},
    {ZERO_PAGE_MAIN, ZERO_ACTION_STATUS, ZERO_PAGE_STATUS},
    {ZERO_PAGE_STATUS, ZERO_ACTION_BACK, ZERO_PAGE_MAIN},
    {ZERO_PAGE_NETWORK, ZERO_ACTION_NEXT, ZERO_PAGE_AUTO_PROVISION},
    {ZERO_PAGE_NETWORK, ZERO_ACTION_BACK, ZERO_PAGE_MAIN},
    {ZERO_PAGE_AUTO_PROVISION, ZERO_ACTION_BACK, ZERO_PAGE_NETWORK},
};

bool IsNetworkChanged()
{
    return GetNetworkChangeObjectInstance()->GetNetworkChangeFlag();
}

} // namespace

std::shared_ptr<CZeroController> CZeroController::m_pZeroController;

std::shared_ptr<CZeroController> CZeroController::GetInstance()
{
    if (m_pZeroController == nullptr)
        m_pZeroController = std::make_shared<CZeroController>();
    return m_pZeroController;
}

void CZeroController::ReleaseInstance()
{
    m_pZeroController.reset();
}

bool CZeroController::IsZeroEnable()
{
    return configParser_GetConfigInt(cfg::ForbidZeroSwitch) == 0;
}

void CZeroController::Enter()
{
    ZERO_INFO("Zero enter\n");
    if (ProcessRedirect())
        return;

    if (CAutopControl::IsAutopNow())
    {
        // Cleared first, so that a failure does not come back at every start.
        CAutopControl::SetAutopNow(false);
        if (CheckNetwork(CheckFrom::Entry))
            GetAutopController()->LaunchAutoP();
    }
    else if (m_bLaunched && !IsZeroEnable())
    {
        ZERO_INFO("zero is forbided\n");
        Initwiz_Destroy();
    }
    else
    {
        EnterPage(ZERO_PAGE_MAIN);
    }
}

void CZeroController::EnterNextStage(const std::string& strPage, const std::string& strAction)
{
    if (DoSpecialCheck(strPage, strAction))
        return;

    ZERO_INFO("[Zero]::EnterPage[ current page = %s, softkey action = %s ]\n", strPage.c_str(), strAction.c_str());
    EnterPage(GetNextPage(strPage, strAction));
}

void CZeroController::SetRedirectData(const std::string& strUserName, const std::string& strPassword)
{
    GetAutopController()->SetUserName(strUserName);
    GetAutopController()->SetPassword(strPassword);
}

void CZeroController::Exit()
{
    m_bExited = true;
    GetAutopController()->Exit();
}

std::string CZeroController::GetNextPage(const std::string& strPage, const std::string& strAction)
{
    for (const Transition& transition : TRANSITIONS)
    {
        if (strPage == transition.pszPage && strAction == transition.pszAction)
            return transition.pszNextPage;
    }
    return {};
}

void CZeroController::EnterPage(const std::string& strPage, bool bPaintAtOnce)
{
    ZERO_INFO("[Zero]::EnterPage[ next page is = %s ]\n", strPage.c_str());
    if (strPage == ZERO_PAGE_AUTO_PROVISION)
    {
        BaseUI_CreateSubPage(SubMenuData(strPage, PAGE_MODE_ZERO));
        return;
    }

    const bool bWaitFollows = strPage == ZERO_PAGE_REBOOTING || strPage == ZERO_PAGE_NETWORK_CHECK;
    Initwiz_OpenDlg(strPage.empty() ? ZERO_PAGE_MAIN : strPage, bPaintAtOnce || bWaitFollows);
}

void CZeroController::ProcessReboot()
{
    ZERO_INFO("network is changed, need reboot\n");
    CAutopControl::SetAutopNow(true);
    EnterPage(ZERO_PAGE_REBOOTING);
    kvaSleep(REBOOT_NOTICE_MS);
    sysreboot(REBOOT_NORMAL);
}

bool CZeroController::ProcessRedirect()
{
    CAutopControl* pAutop = GetAutopController();
    if (!pAutop->IsRedirectEnable())
        return false;

    // A redirect provisions the phone too. Left standing, the promise would cause a second run at the next start.
    if (CAutopControl::IsAutopNow())
        CAutopControl::SetAutopNow(false);
    if (CheckNetwork(CheckFrom::Entry))
    {
        pAutop->Init();
        pAutop->ReadyRedirect();
    }
    return true;
}

bool CZeroController::ProcessRedirectAction(const std::string& strPage, const std::string& strAction)
{
    CAutopControl* pAutop = GetAutopController();
    if (!pAutop->IsRedirectEnable())
        return false;

    app_log(ZERO_REDIRECT_LOG_MODULE, APP_LOG_INFO,
            "CRedirectController special check, current page = %s, softkey action = %s\n", strPage.c_str(),
            strAction.c_str());
    if (strPage == ZERO_PAGE_REDIRECTOR_CONFIG && strAction == ZERO_ACTION_NEXT)
    {
        pAutop->ReadyRedirect();
        return true;
    }
    if (strPage == ZERO_PAGE_NETWORK && strAction == ZERO_ACTION_NEXT)
    {
        if (IsNetworkChanged())
            ProcessReboot();
        else if (CheckNetwork(CheckFrom::PageAction))
            pAutop->ReadyRedirect();
        return true;
    }
    if (strPage == ZERO_PAGE_NETWORK && strAction == ZERO_ACTION_BACK)
    {
        Initwiz_Destroy();
        return true;
    }
    return false;
}

bool CZeroController::DoSpecialCheck(const std::string& strPage, const std::string& strAction)
{
    if (ProcessRedirectAction(strPage, strAction))
        return true;
    if (strPage != ZERO_PAGE_AUTO_PROVISION || strAction != ZERO_ACTION_NEXT)
        return false;

    ZERO_INFO("special check, current page = %s, softkey action = %s\n", strPage.c_str(), strAction.c_str());
    if (IsNetworkChanged())
        ProcessReboot();
    else if (CheckNetwork(CheckFrom::PageAction))
        GetAutopController()->LaunchAutoP();
    return true;
}

bool CZeroController::CheckNetwork(CheckFrom eFrom)
{
    EnterPage(ZERO_PAGE_NETWORK_CHECK);
    if (m_bExited)
        return false;
    if (CAutopControl::WaitingForNetwork())
        return true;

    ZERO_INFO("NETWORKING IS NOT AVAIBLELY\n");
    EnterPage(ZERO_PAGE_NETWORK_FAIL, eFrom == CheckFrom::Entry);
    return false;
}
