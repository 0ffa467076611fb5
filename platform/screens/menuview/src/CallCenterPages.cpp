/*
 * Provides the pages for call centre agents: login, status, the reason for being unavailable, and
 * requests about a call. RegisterCallCenterPages ties page names to openers. The lists share one
 * page group, so that FinishRequest can close them together after a choice, while forms report a
 * failed request themselves. Rows carry the value to send in nId or strId, which the choose
 * functions read back.
 */
#include "Registration.h"

#include <agentdesk/CallCenterApi.h>
#include <baseview/BaseUI.h>
#include <baseview/FormPage.h>
#include <baseview/ListPage.h>
#include <kvamsg/KvaMsgHandler.h>
#include <windowmgr/UIManager.h>

namespace
{

constexpr char AGENT_PAGE_GROUP[] = "agent";
constexpr char REASON_PAGE[] = "unavailable_reason";

// Joins the status that marks a row as current with the action that asks for it, as the two belong
// to different enumerations.
struct AgentState
{
    const char* pszName;
    ACD_STATUS eStatus;
    ACD_ACTION eAction;
};

constexpr AgentState AGENT_STATES[] = {
    {"Available", ACD_STATUS_AVAILABLE, ACD_ACTION_READY},
    {"Unavailable", ACD_STATUS_UNAVAILABLE, ACD_ACTION_NOT_READY},
    {"Wrap Up", ACD_STATUS_WRAP_UP, ACD_ACTION_WORKING_AFTER_CALL},
    {"Log Out", ACD_STATUS_LOGGED_OFF, ACD_ACTION_LOGGED_OFF},
};

/// The keys show the outcome, so the pages do not wait for it.
void FinishRequest(bool bSent)
{
    // Closes the reason list together with the status list beneath it. The note comes afterwards,
    // so it is not opened over pages that are about to go.
    Pages_CloseGroup(AGENT_PAGE_GROUP);
    if (!bSent)
        Pages_ShowNote("Request failed");
}

void OpenAgentList(const char* pszTitle, std::function<std::vector<ListRow>()> fnRows,
                   std::function<void(const ListRow& row)> fnChoose)
{
    // The rows are fetched through a function rather than passed in, so that a reload on a status
    // change shows fresh marks.
    CListPage& page = Pages_OpenList({
        .strTitle = pszTitle,
        .fnRows = [fnRows](const std::string&) { return fnRows(); },
        .cmdOpen = {"Select", [fnChoose](CListPage&, const ListRow& row) { fnChoose(row); }},
    });
    page.SetGroup(AGENT_PAGE_GROUP);
    page.ReloadOn(ACD_NOTIFY_STATUS_CHANGED);
}

std::vector<FormField> AgentLoginFields(bool bAgent)
{
    std::string strUserId;
    // A guest finds the stored user ID filled in, while an agent starts with an empty field.
    if (!bAgent)
        Hoteling_GetUserId(strUserId);

    std::vector vecFields{TextField("user", "User ID", strUserId).Required(), PasswordField("password", "Password")};
    if (!bAgent)
        vecFields.push_back(SwitchField("remember", "Save Password", Hoteling_IsAutoLogin()));
    return vecFields;
}

bool OpenAgentLogin(bool bAgent)
{
    const auto logIn = [bAgent](CFormPage& form) {
        ACDLogin login{form.Text("user"), form.Text("password"), form.Bool("remember"), bAgent};
        // Refuse runs only when the login request fails, because of the short circuit.
        return CallCenter_Login(login) || form.Refuse("Request failed");
    };
    Pages_OpenForm({.strTitle = bAgent ? "Agent Login" : "Guest Login",
                    .fnFields = [bAgent] { return AgentLoginFields(bAgent); },
                    .fnSave = logIn,
                    .strSaveLabel = "Log In"});
    return true;
}

/// The hoteling key and the key of an agent who logs in by password open the same page.
bool OpenGuestOrAgentLogin(const SubMenuData&)
{
    // A guest login comes first while hoteling is on and nobody is logged in that way. Once the
    // guest is logged in, the same key opens the agent login on a COSMOCOM system; on the other
    // types it stays with the guest form.
    const bool bGuestWanted = CallCenter_IsHotelingOn() && CallCenter_GetHotelingStatus() != HOTELING_STATUS_LOGGED_IN;
    return OpenAgentLogin(Get_ACDType() == ACD_TYPE_COSMOCOM && !bGuestWanted);
}

std::vector<ListRow> AgentStateRows()
{
    std::vector<ListRow> vecRows;
    for (const AgentState& state : AGENT_STATES)
    {
        vecRows.push_back({.strText = Pages_Translate(state.pszName),
                           .eMark = state.eStatus == ACD_GetAcdStatus() ? ROW_MARK_ON : ROW_MARK_OFF,
                           .nId = state.eAction});
    }
    return vecRows;
}

void ChooseAgentState(const ListRow& row)
{
    const auto eAction = static_cast<ACD_ACTION>(row.nId);
    // A reason is asked for only when the feature is on and there are reasons to offer. With an
    // empty map, "Unavailable" is sent straight away instead of leading to an empty list.
    if (eAction == ACD_ACTION_NOT_READY && CallCenter_IsUnavailReasonCodeOn() && !ACD_GetReasonMap().empty())
        BaseUI_CreateSubPage(REASON_PAGE, 0);
    else
        FinishRequest(eAction == ACD_ACTION_LOGGED_OFF ? CallCenter_Logout() : ACD_ReqChangeACDStatus(eAction));
}

ListRow CodeRow(const std::string& strName, const std::string& strCode)
{
    // The code appears twice on purpose: strDetail shows it to the user, and strId brings it back
    // when the row is chosen.
    return {.strText = strName, .strDetail = strCode, .strId = strCode};
}

std::vector<ListRow> ReasonRows()
{
    std::vector<ListRow> vecRows;
    for (const auto& [strCode, strName] : ACD_GetReasonMap())
        vecRows.push_back(CodeRow(strName, strCode));
    return vecRows;
}

void ChooseReason(const ListRow& row)
{
    // The reason has to be set before the request, which carries only the action.
    ACD_SetCurReason(row.strId);
    FinishRequest(ACD_ReqChangeACDStatus(ACD_ACTION_NOT_READY));
}

std::vector<ListRow> DispositionRows()
{
    std::list<DispCode> listCodes;
    ACD_GetDispCodeList(listCodes);
    std::vector<ListRow> vecRows;
    for (const DispCode& code : listCodes)
        vecRows.push_back(CodeRow(code.strName, code.strCode));
    return vecRows;
}

std::vector<ListRow> SupervisorRows()
{
    std::list<Supervisor> listSupervisors;
    ACD_GetSupervisorList(listSupervisors);
    std::vector<ListRow> vecRows;
    for (const Supervisor& supervisor : listSupervisors)
        vecRows.push_back(CodeRow(supervisor.strName, supervisor.strNumber));
    return vecRows;
}

/// A request about a call, with a value from the account's list or, where that is empty, typed in.
PageOpener CallRequestOpener(const char* pszTitle, const char* pszCaption, std::vector<ListRow> (*pfnRows)(),
                             bool (*pfnSend)(const std::string& strValue, int nCallId))
{
    return [=](const SubMenuData& request) {
        // The page data must point to an int. It is read while the page opens and kept by value,
        // so the caller's variable need not live as long as the page. Without data the call ID is
        // -1.
        const int nCallId = request.m_pPageData != nullptr ? *static_cast<const int*>(request.m_pPageData) : -1;
        // This call only decides between list and form; the list fetches its rows again by itself.
        if (!pfnRows().empty())
        {
            OpenAgentList(pszTitle, pfnRows, [=](const ListRow& row) { FinishRequest(pfnSend(row.strId, nCallId)); });
            return true;
        }

        Pages_OpenForm({
            .strTitle = pszTitle,
            .fnFields = [=] { return std::vector{TextField("value", pszCaption, "", EDIT_TYPE_PHONE_NUMBER)}; },
            .fnSave =
                [=](CFormPage& form) { return pfnSend(form.Text("value"), nCallId) || form.Refuse("Request failed"); },
            .strSaveLabel = "Send",
        });
        return true;
    };
}

int OnAgentRequestTimeout(msgObject&)
{
    // The note is shown only when there is a window on top; without one the timeout passes
    // silently.
    if (UIManager_GetTopWindow() != nullptr)
        Pages_ShowNote("No answer from the server");
    return 0;
}

} // namespace

void RegisterCallCenterPages()
{
    Pages_Register("hoteling_login", OpenGuestOrAgentLogin);
    Pages_Register("acd_login", [](const SubMenuData&) { return OpenAgentLogin(true); });
    Pages_Register("acd_status_select", [](const SubMenuData&) {
        OpenAgentList("Agent Status", AgentStateRows, ChooseAgentState);
        return true;
    });
    Pages_Register(REASON_PAGE, [](const SubMenuData&) {
        OpenAgentList("Unavailable Reason", ReasonRows, ChooseReason);
        return true;
    });
    Pages_Register("disposition_code",
                   CallRequestOpener("Disposition Code", "Code", DispositionRows, CallCenter_SendDispCode));
    Pages_Register("emergency_escalation", CallRequestOpener("Emergency Escalation", "Supervisor", SupervisorRows,
                                                             CallCenter_EmergencyEscalation));

    // Agent and hoteling requests time out with different messages, but the user gets the same
    // note for both.
    for (const unsigned uTimeout : {ACD_NOTIFY_TIMEOUT, HOTELING_NOTIFY_TIMEOUT})
        KvaMsgHandler_RegisterMsgHandle(uTimeout, uTimeout, OnAgentRequestTimeout);
}
