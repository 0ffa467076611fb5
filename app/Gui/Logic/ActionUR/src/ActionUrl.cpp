#include "ActionUrl.h"

#include "EventHooksLog.h"
#include "EventTable.h"

#include <board/Network.h>
#include <eventhooks/ActionUR.h>
#include <kvamsg/KvaMsgHandler.h>
#include <lines/AccountManager.h>
#include <misc/Text.h>
#include <misc/Url.h>
#include <paramdb/ConfigParser.h>
#include <prefs/StatusController.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <viewcore/AfterInit.h>
#include <workers/NetworkFileAction.h>

#include <algorithm>

namespace NS_AU
{
namespace
{

constexpr int PHONE_INFO_DELAY_MS = 10'000;
constexpr char REPLY_FILE[] = "/tmp/action_url_temp.xml";
constexpr char PHONE_INFO_PATH[] = "ZenvoroIPPhoneInfo.do?phoneIP=$ip&phoneType=Nalto&account=$AccountInfo";

/// Callers choose their own name and number, so nothing in a value may mean anything in a URL.
std::string EncodeValue(std::string_view value)
{
    return PercentEncode(value, ":@");
}

struct Variable
{
    std::string_view name;
    std::string strValue;
};

/// In one pass: a '$' inside a value is never taken for a variable.
std::string Substitute(std::string_view text, std::initializer_list<Variable> variables)
{
    std::string strResult;
    while (!text.empty())
    {
        const Variable* pFound = std::find_if(variables.begin(), variables.end(), [&](const Variable& variable) {
            return text.starts_with(variable.name);
        });
        const bool bVariable = pFound != variables.end();
        strResult += bVariable ? EncodeValue(pFound->strValue) : std::string(1, text.front());
        text.remove_prefix(bVariable ? pFound->name.size() : 1);
    }
    return strResult;
}

} // namespace

std::string WithScheme(const std::string& strUrl)
{
    return strUrl.find("://") == std::string::npos ? "http://" + strUrl : strUrl;
}

std::string WithEndSlash(const std::string& strUrl)
{
    return strUrl.ends_with('/') ? strUrl : strUrl + '/';
}

CActionUrl* CActionUrl::m_pInst = nullptr;

CActionUrl* CActionUrl::GetInstance()
{
    if (m_pInst == nullptr)
    {
        m_pInst = new CActionUrl;
        m_pInst->MyInit();
    }
    return m_pInst;
}

void CActionUrl::MyInit()
{
    m_phoneInfoTimer.SetTimer(PHONE_INFO_DELAY_MS, [this] { OnTimeOut(); });
    Send(ACTION_URL_SETUP_COMPLETED);
    for (const unsigned uMessage : {SYS_MSG_NEW_IP, BROAD_MSG_CONFIG_CHANGE})
        KvaMsgHandler_RegisterMsgHandle(uMessage, uMessage, OnConfigChangeMsg);
}

bool CActionUrl::Send(int nEvent, const ActionUrlData& data)
{
    const EventRow* pEvent = FindEvent(nEvent);
    if (!g_bAfterInit || pEvent == nullptr)
        return false;

    const std::string strController = configParser_GetConfigString(cfg::AURemoteIP);
    if (const std::string strPath = GetOperationString(nEvent); !strController.empty() && !strPath.empty())
        Fetch(MyReplaceVar(strController + strPath, data));

    const std::string strUrl = CommonAPI_TrimString(configParser_GetConfigString(pEvent->pszUrlKey), " ");
    return !strUrl.empty() && Fetch(WithScheme(MyReplaceVar(strUrl, data)));
}

void CActionUrl::SendPhoneInfo()
{
    AU_INFO("------------------------------------------");
    const std::string strServer = configParser_GetConfigString(cfg::AUUCServer);
    if (strServer.empty())
        return;

    std::string strAccounts;
    GetAccountList(strAccounts);
    const std::string strUrl = Substitute(WithEndSlash(strServer) + PHONE_INFO_PATH, {{"$ip", RefreshAddress()}});
    Fetch(CommonAPI_TranslateString(strUrl, "$AccountInfo", strAccounts));
}

void CActionUrl::SendIpOk()
{
    if (const std::string strController = configParser_GetConfigString(cfg::AURemoteIP); !strController.empty())
        Fetch(strController + "OK.do");
}

void CActionUrl::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    AU_INFO("An action URL request has ended with %d\n", pAction->GetTaskActionErrorType());
}

void CActionUrl::OnTimeOut()
{
    AU_INFO("CActionUrl::OnTimeOut\n");
    if (!g_bAfterInit)
        return;

    m_phoneInfoTimer.KillTimer();
    SendPhoneInfo();
}

int CActionUrl::OnConfigChangeMsg(msgObject& msg)
{
    AU_INFO("OnConfigChangeMsg objMsg.message[%d],objMsg.wParam[%d]\n", static_cast<int>(msg.message),
            msg.SignedWParam());
    if (msg.message == SYS_MSG_NEW_IP ? m_pInst->IsIPChange() : msg.SignedWParam() == ST_ACCOUNT)
        m_pInst->SendPhoneInfo();
    return 1;
}

std::string CActionUrl::GetOperationString(int nEvent)
{
    const EventRow* pEvent = FindEvent(nEvent);
    return pEvent != nullptr ? std::string(pEvent->pszControllerPath) + pEvent->pszControllerQuery : std::string();
}

void CActionUrl::GetAccountList(std::string& strAccounts)
{
    std::list<CAccount> listAccounts;
    CAccountManager::GetInstance()->GetAccountList(listAccounts, true);
    for (const CAccount& account : listAccounts)
    {
        const std::string strUser = account.GetRegisterName();
        const std::string strServer = account.GetServerName();
        if (!strUser.empty() && !strServer.empty())
            strAccounts += (strAccounts.empty() ? "" : ",") + EncodeValue("sip:" + strUser + '@' + strServer);
    }
}

std::string CActionUrl::MyReplaceVar(const std::string& strUrl, const ActionUrlData& data)
{
    PhoneStatusData phone;
    NS_SETTING::CStatusController::GetInstance()->GetPhoneStatusData(&phone);
    return Substitute(strUrl, {
                                  {"$ip", RefreshAddress()},
                                  {"$mac", phone.m_strMAC},
                                  {"$model", phone.m_strModel},
                                  {"$firmware", phone.m_strFirmware},
                                  {"$active_url", data.strActiveUrl},
                                  {"$active_user", data.strActiveUser},
                                  {"$active_host", data.strActiveHost},
                                  {"$local", data.strLocal},
                                  {"$remote", data.strRemote},
                                  {"$display_local", data.strDisplayLocal},
                                  {"$display_remote", data.strDisplayRemote},
                                  {"$call_id", data.strCallID},
                                  {"$duration", data.strDuration},
                                  {"$callDirection", data.strCallDirection},
                                  {"$callNumber", data.strCallNumber},
                              });
}

const std::string& CActionUrl::RefreshAddress()
{
    netGetWanIP(m_strLastAddress);
    return m_strLastAddress;
}

bool CActionUrl::IsIPChange() const
{
    std::string strAddress;
    netGetWanIP(strAddress);
    return strAddress != m_strLastAddress;
}

bool CActionUrl::Fetch(const std::string& strUrl)
{
    const auto action = NS_TA::CTaskActionRef::Adopt(TaskAction_CreateNetworkFileAction(REPLY_FILE, strUrl.c_str()));
    action->SetSync(false);
    action->SetRead(true);
    // Nothing waits for the answer, and a slow server must not hold up the phone's own transfers.
    action->SetBackground(true);
    action->SetCallback(this);
    return TaskAction_ExecAction(action.data());
}

} // namespace NS_AU
