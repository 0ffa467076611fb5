#include "AutopControl.h"

#include "ProvisioningProgram.h"
#include "ZeroController.h"
#include "ZeroLog.h"

#include <board/Network.h>
#include <firstboot/ZeroPages.h>
#include <firstbootview/InitwizUI.h>
#include <kva/Clock.h>
#include <kva/Messaging.h>
#include <kva/Registry.h>
#include <kvamsg/KvaMsgHandler.h>
#include <paramdb/ConfigFiles.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>
#include <windowmgr/UIManager.h>

namespace
{

constexpr char ZERO_SECTION[] = "Zero";
constexpr char AUTOP_NOW_ITEM[] = "bAutopNow";

constexpr int DEFAULT_NETWORK_TRIES = 5;
constexpr int DEFAULT_NETWORK_DELAY_MS = 1000;

/// What the provisioning program has room for.
constexpr size_t MAX_SERVER_URL_LENGTH = 511;
constexpr uintptr_t START_WITH_URL = 1;
constexpr uintptr_t RESULT_SUCCEEDED = 1;
constexpr int RESULT_REBOOT_FOLLOWS = 1;

int ProcessRedirectMsg(msgObject& msg)
{
    ZERO_INFO("redirect done msg = %d, reboot = %d\n", msg.SignedWParam(), msg.SignedLParam());
    if (!LogicUIManager_IsTopWndZero())
    {
        ZERO_INFO("But current ui is not zero\n");
        return 1;
    }

    const bool bSucceeded = msg.wParam == RESULT_SUCCEEDED;
    Initwiz_OpenDlg(bSucceeded ? ZERO_PAGE_UPDATE_FINISH : ZERO_PAGE_UPDATE_FAIL, false);
    // The phone knows its server now, and need not ask again at the next start.
    if (bSucceeded && GetAutopController()->IsRedirectEnable())
        configParser_SetConfigInt(cfg::RedirectEnable, 0);
    GetAutopController()->SetRebootByAutop(msg.SignedLParam() == RESULT_REBOOT_FOLLOWS);
    return 1;
}

} // namespace

CAutopControl* GetAutopController()
{
    static CAutopControl* const g_pControler = new CAutopControl;
    return g_pControler;
}

CAutopControl::CAutopControl()
{
    Init();
    KvaMsgHandler_RegisterMsgHandle(BROAD_MSG_REDIRECT_FINISHED, BROAD_MSG_REDIRECT_FINISHED, ProcessRedirectMsg);
}

void CAutopControl::Init()
{
    m_bModelFileNext = true;
    m_bFileNameAppended = false;
    m_bProgramStartedHere = false;
    m_bFirstConnection = true;
    m_nFailures = 0;
    m_nRetries = 0;

    m_bRedirectEnabled = configParser_GetConfigInt(cfg::RedirectEnable) == 1;
    m_strUserName = configParser_GetConfigString(cfg::RedirectUser);
    m_bAskOnRefusal = m_strUserName.empty();
    if (!m_strUserName.empty())
        m_strPassword = configParser_GetConfigString(cfg::RedirectPassword);
}

void CAutopControl::Exit()
{
    ZERO_INFO("redirect exit\n");
    if (m_bProgramStartedHere && !IsRebootByAutop())
    {
        ZERO_INFO("PostMsg To Autop TM_QUIT\n");
        msgPostMsgToThread(msgGetThreadByName(PROVISION_THREAD_NAME), TM_QUIT, 0, 0);
        m_bProgramStartedHere = false;
    }

    // Only `Init` can switch the redirect on again, and it resets the counts and flags.
    m_bRedirectEnabled = false;
    m_strUserName.clear();
    m_strPassword.clear();
    m_strServerUrl.clear();
    m_strServiceUrl.clear();
    CZeroController::GetInstance()->SetZeroLaunched(false);
}

bool CAutopControl::IsRedirectEnable() const
{
    return m_bRedirectEnabled && CZeroController::GetInstance()->IsZeroLaunched();
}

void CAutopControl::SetUserName(const std::string& strUserName)
{
    m_strUserName = strUserName;
    m_nRetries = 0;
}

void CAutopControl::SetAutopNow(bool bNow)
{
    kvaSetRegistryInt(cfg::kUserIni, ZERO_SECTION, AUTOP_NOW_ITEM, bNow ? 1 : 0);
}

bool CAutopControl::IsAutopNow()
{
    return kvaGetRegistryInt(cfg::kUserIni, ZERO_SECTION, AUTOP_NOW_ITEM) == 1;
}

bool CAutopControl::WaitingForNetwork()
{
    int nTries = configParser_GetConfigInt(cfg::RedirectWaitTimes);
    int nDelayMs = configParser_GetConfigInt(cfg::RedirectDelayTime);
    if (nTries < 1 || nDelayMs < 1)
    {
        nTries = DEFAULT_NETWORK_TRIES;
        nDelayMs = DEFAULT_NETWORK_DELAY_MS;
    }

    const bool bCable = netIsCableConnected();
    for (int nTry = 0; bCable && nTry < nTries; ++nTry)
    {
        if (std::string strAddress; netGetWanIP(strAddress))
        {
            ZERO_INFO("WAN IP = %s\n", strAddress.c_str());
            return true;
        }
        kvaSleep(nDelayMs);
    }
    ZERO_INFO("Not get IP Address!\n");
    return false;
}

void CAutopControl::LaunchAutoP()
{
    const bool bMustStart = !IsProvisioningRunning();
    Initwiz_OpenDlg(ZERO_PAGE_UPDATING, bMustStart);
    if (bMustStart)
        m_bProgramStartedHere = true;

    const bool bPosted = (!bMustStart || StartProvisioning()) && PostStart();
    ZERO_INFO("PostMsg2Autop = %d\n", bPosted);
    // No result will come, and the page has no key to leave by.
    if (!bPosted)
        Initwiz_OpenDlg(ZERO_PAGE_UPDATE_FAIL, false);
}

bool CAutopControl::PostStart() const
{
    const msgThreadHandle program = msgGetThreadByName(PROVISION_THREAD_NAME);
    if (!IsRedirectEnable())
        return msgPostMsgToThread(program, AUTOP_MSG_START_REDIRECT, 0, 0);

    const std::string strUrl = PacketRedirectURL();
    if (strUrl.size() > MAX_SERVER_URL_LENGTH)
    {
        ZERO_WARN("the server URL is too long with its login\n");
        return false;
    }
    return msgPostMsgToThreadEx(program, AUTOP_MSG_START_REDIRECT, START_WITH_URL, 0,
                                static_cast<int>(strUrl.size() + 1), strUrl.c_str());
}
