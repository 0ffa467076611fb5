#include "IdlePopups.h"

#include "StatusItems.h"

#include <busyretry/CallCompletion.h>
#include <guestlogin/HotDesking.h>
#include <history/CallLogData.h>
#include <historyview/CallLogUI.h>
#include <homeview/IdleScreenController.h>
#include <messagesview/MessageUI.h>
#include <padlock/KeyGuard.h>
#include <prefs/SettingApi.h>
#include <prefsview/SettingUI.h>
#include <sundry/AccessControl.h>
#include <viewcore/PopupStack.h>
#include <viewcore/ShownText.h>
#include <viewcore/WidgetStyle.h>
#include <windowmgr/UIManager.h>

#include <algorithm>

namespace
{

struct StatusPopup
{
    int nId;
    const char* pszTitle;
    const char* pszText; ///< "%1" stands for the item's text; without it, this is for an item that has none
    const char* pszOpenLabel;
    bool (*pfnOpen)();
};

constexpr StatusPopup STATUS_POPUPS[] = {
    {PS_NETWORK_UNAVAILABLE, "Warning", "Network Unavailable", "Status", [] { return SettingUI_OpenStatus(); }},
    {PS_MISSED_CALLS, "Missed Calls", "%1 New Missed Call(s)", "View",
     [] { return CallLogUI_EnterLocal(CALL_LOG_MISSED, true, true); }},
    {PS_FORWARDED_CALLS, "Forwarded Calls", "%1 New Forwarded Call(s)", "View",
     [] { return CallLogUI_EnterLocal(CALL_LOG_FORWARDED, true, true); }},
    {PS_VOICE_MAIL, "Voice Mail", "%1 New Voice Mail(s)", "Connect", [] { return Setting_OnMsgKeyPress(); }},
    {PS_TEXT_MESSAGES, "Text Messages", "%1 New Text Message(s)", "View",
     [] { return MessageUI_GotoInboxMessageDlg(Setting_GetTotalUnReadMessage() == 1); }},
    {PS_REMOTE_PHONEBOOK_FAILED, "Warning", "Cannot download the remote phone book", "OK", [] { return true; }},
};

const StatusPopup& FindPopup(int nStatusId)
{
    return *std::find_if(std::begin(STATUS_POPUPS), std::end(STATUS_POPUPS) - 1,
                         [=](const StatusPopup& popup) { return popup.nId == nStatusId; });
}

/// A box can be answered on a locked phone, but a yes then only brings up the PIN prompt.
bool IsAccepted(int nResult)
{
    return nResult == POPUPBOX_RESULT_OK && keyGuard_IsEnableModuld(KGM_DSSKEY, nullptr);
}

QString MakeText(const StatusPopup& popup)
{
    std::string strItemText;
    for (const PhoneStateData& item : ReadStatusItems())
    {
        if (item.nId == popup.nId)
            strItemText = item.strText;
    }

    const QString strText = Translate(popup.pszText);
    if (strText.contains("%1"))
        return strText.arg(toQString(strItemText));
    return strItemText.empty() ? strText : Translate(strItemText);
}

} // namespace

CIdlePopups& CIdlePopups::Instance()
{
    static CIdlePopups s_popups;
    return s_popups;
}

void CIdlePopups::Update()
{
    if (m_nStatusBox != 0 && CommonUnits_GetPopupStatus(m_nStatusId) != POPUP_SHOWN)
        MsgBox_RemovePopupBox(m_nStatusBox);
    if (!UIManager_IsInIdle() || CPopupStack::Instance().Top() != nullptr)
        return;

    for (const PhoneStateData& item : ReadStatusItems())
    {
        if (item.nPopupStatus == POPUP_PENDING)
            return CommonUnits_PopupStatus(item.nId);
    }
}

void CIdlePopups::ShowStatus(int nStatusId)
{
    if (!UIManager_IsInIdle())
        return;
    if (m_nStatusId == nStatusId)
        m_nStatusId = PS_NONE;
    MsgBox_RemovePopupBox(m_nStatusBox);

    const StatusPopup& popup = FindPopup(nStatusId);
    m_nStatusId = nStatusId;
    m_nStatusBox = MsgBox_Show({.strTitle = Translate(popup.pszTitle),
                                .strText = MakeText(popup),
                                .eType = POPUPBOX_CONFIRM,
                                .strOkLabel = Translate(popup.pszOpenLabel),
                                .strCancelLabel = Translate("Exit"),
                                .bYieldsToKeys = true,
                                .fnOnClose = [this](int nResult) { OnStatusClosed(m_nStatusId, nResult); }});
}

void CIdlePopups::OnStatusClosed(int nStatusId, int nResult)
{
    m_nStatusBox = 0;
    if (nResult != POPUPBOX_RESULT_REMOVED)
        CommonUnits_ClearPopupFlag(nStatusId);
    else if (CommonUnits_GetPopupStatus(nStatusId) == POPUP_SHOWN)
        CommonUnits_SetPopupStatus(nStatusId, POPUP_PENDING);

    if (IsAccepted(nResult))
        FindPopup(nStatusId).pfnOpen();
}

void CIdlePopups::AskRemoteControl()
{
    if (m_nRemoteControlBox != 0)
        return;

    // The gate drops every request until it has an answer, so a box that is pushed aside counts as a no.
    m_nRemoteControlBox = MsgBox_Show({.strTitle = Translate("Warning"),
                                       .strText = Translate("Allow remote control?"),
                                       .eType = POPUPBOX_CONFIRM,
                                       .bUserAnswers = true,
                                       .fnOnClose = [this](int nResult) {
                                           m_nRemoteControlBox = 0;
                                           accessCtr_ClearDelayNotifyFlag();
                                           accessCtr_SetPermissions(IsAccepted(nResult));
                                       }});
}

void CIdlePopups::AskHotDesking()
{
    if (UIManager_IsInIdle())
        MsgBox_Confirm("Clear all accounts for hot desking?", [] { HotDesk_ClearAccount(); });
}

void CIdlePopups::AskAutoProvision()
{
    if (!keyGuard_IsEnableModuld(KGM_MENU, nullptr))
        return;

    MsgBox_Confirm("Start auto provisioning now?",
                   [] { NS_IDLESCREEN::CIdleScreenController::GetInstance()->LaunchAutoProvision(); });
}

void CIdlePopups::UpdateCallBackOffer(bool bOffer)
{
    CallCompletionData party;
    const bool bFree = CallCompletion_GetSubscribeData(&party) && party.nStatus == CC_FREE;
    if (bOffer || !bFree)
        MsgBox_RemovePopupBox(m_nCallBackBox);
    if (!bOffer || !bFree || !UIManager_IsInIdle())
        return;

    const auto onClose = [nCallId = party.nCallId](int nResult) {
        if (nResult == POPUPBOX_RESULT_OK && keyGuard_IsEnableModuld(KGM_KEYPAD, nullptr))
            CallCompletion_CallOut(nCallId);
        else if (nResult == POPUPBOX_RESULT_CANCEL)
            CallCompletion_UnsubscribeByCallId(nCallId);
    };
    const std::string& strName = party.strDisplayName.empty() ? party.strUserName : party.strDisplayName;
    m_nCallBackBox = MsgBox_Show({.strTitle = Translate("Call Completion"),
                                  .strText = Translate("%1 is free now. Call back?").arg(toQString(ShownText(strName))),
                                  .eType = POPUPBOX_CONFIRM,
                                  .strOkLabel = Translate("Dial"),
                                  .bYieldsToKeys = true,
                                  .fnOnClose = onClose});
}
