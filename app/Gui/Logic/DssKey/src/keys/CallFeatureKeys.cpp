#include "CallFeatureKeys.h"

#include "../KeyLog.h"
#include "../Neighbours.h"

#include <callcore/BaseSession.h>
#include <callcore/CallInfo.h>
#include <callcore/TalklogicManager.h>
#include <diversion/Dnd.h>
#include <diversion/Forward.h>
#include <homeview/IdleScreenController.h>
#include <keypanel/DssKeyManager.h>
#include <keypanel/DssKeyRecord.h>
#include <lines/Lines.h>
#include <messagesview/MessageUI.h>
#include <navtree/MenuController.h>
#include <prefs/SettingApi.h>
#include <sundry/Status.h>
#include <windowmgr/UIManager.h>

namespace
{

constexpr std::string_view PREFIX_LABEL = "Prefix:";

/// What the focused call made of a key.
enum class Offer
{
    Refused,
    TakenQuietly,
    Shown,
};

Offer OfferToFocusedCall(CDssKey& key)
{
    bool bRefresh = true;
    CBaseSession* pFocused = GetFocusedSession();
    if (pFocused == nullptr || !pFocused->ProcessNoBindDsskey(&key, bRefresh))
        return Offer::Refused;
    if (!bRefresh)
        return Offer::TakenQuietly;

    ShowCalls();
    return Offer::Shown;
}

bool ActOnFocusedCall(TALK_ACTION_TYPE eAction)
{
    if (!CTalklogicManager::GetInstance()->ProcessDsskeyAction(GetFocusedSession(), eAction))
        return false;

    UIManager_ReturnToIdle(false);
    return true;
}

bool ActOnVisibleCall(TALK_ACTION_TYPE eAction)
{
    return talkLogic_SessionExist() && ActOnFocusedCall(eAction);
}

bool ToggleRecording(const CDssKey& key)
{
    CBaseSession* pFocused = GetFocusedSession();
    if (pFocused == nullptr)
        return false;

    pFocused->SetRecord(DSSKEYINFO(key.GetKeyInfo()).GetAbsoluteIndex(), key.GetDsskeyType());
    return true;
}

} // namespace

bool CDssKeyNA::OnKeyPress()
{
    return !talkLogic_SessionExist();
}

void CDssKeyNA::FillDisplayData(DssKeyLogicData& data)
{
    data.strLabel = m_strLabel;
    data.iLabelKind = LABEL_KIND_CONFIGURED;
}

bool CDssKeyHold::OnKeyPress()
{
    return ActOnVisibleCall(TALK_ACTION_TOGGLE_HOLD);
}

bool CDssKeyPrivateHold::OnKeyPress()
{
    return ActOnVisibleCall(TALK_ACTION_PRIVATE_HOLD);
}

bool CDssKeyGroupListen::OnKeyPress()
{
    return ActOnVisibleCall(TALK_ACTION_GROUP_LISTEN);
}

bool CDssKeyTransfer::OnKeyPress()
{
    if (!talkLogic_SessionExist())
        return false;
    return (!m_strValue.empty() && OfferToFocusedCall(*this) == Offer::Shown) || ActOnFocusedCall(TALK_ACTION_TRANSFER);
}

bool CDssKeyConf::OnKeyPress()
{
    if (m_strValue.empty())
        ActOnFocusedCall(TALK_ACTION_CONFERENCE);
    else if (OfferToFocusedCall(*this) == Offer::Refused)
        talkLogic_CallOut(m_strValue);
    return true;
}

bool CDssKeyRecord::OnKeyPress()
{
    return ToggleRecording(*this);
}

bool CDssKeyURLRecord::OnKeyPress()
{
    return !m_strValue.empty() && ToggleRecording(*this);
}

bool CDssKeyPrefix::OnKeyPress()
{
    if (m_strValue.empty())
        return false;

    if (!talkLogic_SessionExist())
        talkLogic_EnterDialUI(m_strValue);
    else if (GetFocusedSession() != nullptr)
        return OfferToFocusedCall(*this) != Offer::Refused;

    ShowCalls();
    return true;
}

void CDssKeyPrefix::FillDisplayData(DssKeyLogicData& data)
{
    CDssKey::FillDisplayData(data);
    if (m_strLabel.empty())
    {
        data.strLabel = std::string(PREFIX_LABEL) + m_strValue;
        data.iLabelKind = static_cast<int>(PREFIX_LABEL.size());
    }
}

bool CDssKeyCallReturn::OnKeyPress()
{
    talkLogic_CallReturn();
    return true;
}

void CDssKeyRetrievePark::InitDssKeyImpl(DssKeyLogicData& data)
{
    CDssKey::InitDssKeyImpl(data);
    m_iLineId = data.iLine;
}

bool CDssKeyRetrievePark::OnKeyPress()
{
    // A park notice on the screen fetches its own call, whatever code the key holds.
    if (OfferToFocusedCall(*this) == Offer::Refused)
        talkLogic_EnterRetrieveParkUI(m_strValue, m_iLineId);
    return true;
}

bool CDssKeySMS::OnKeyPress()
{
    if (talkLogic_SessionExist())
        return false;

    const int nUnread = Setting_GetTotalUnReadMessage();
    KEY_INFO("UnReadMessage %d\n", nUnread);
    if (nUnread <= 0)
        return NS_MENU::CMenuController::GetInstance()->EnterPageByType(PAGE_TEXT_MESSAGE_LIST, 0, false);

    NS_IDLESCREEN::CIdleScreenController::GetInstance()->ClearPopupFlag(PS_TEXT_MESSAGES);
    MessageUI_GotoInboxMessageDlg(nUnread == 1);
    return false;
}

bool CDssKeyDND::OnKeyPress()
{
    if (!dnd_IsDNDActive())
        return false;

    const DIVERSION_KEY_RESULT eResult = dnd_OnDssKeyPress(GetDsskeyID());
    const bool bOn = dnd_IsDNDOn();
    const bool bSwitchedOff = !bOn && eResult == DIVERSION_KEY_HANDLED;

    CDssKeyManager* pManager = GetDsskeyManagerInstance();
    pManager->SetCurrentDNDKeyIndex(bSwitchedOff ? DSSKEYINFO() : m_dsskeyInfo);
    if (bOn)
        pManager->UpdateDNDLight();
    return true;
}

void CDssKeyDND::FillDisplayData(DssKeyLogicData& data)
{
    CDssKey::FillDisplayData(data);
    LightCtrl(dnd_IsDNDOn() ? DL_GREEN : DL_OFF, false);
}

bool CDssKeyForward::OnKeyPress()
{
    const CBaseSession* pFocused = GetFocusedSession();
    if (pFocused == nullptr)
        return ToggleForward();

    const CCallInfo* pCall = pFocused->GetCallInfoAsSub();
    if (pCall != nullptr && !fwd_BeAllowForwardTo(m_strValue.c_str()))
        KEY_WARN("Account:%d No allow FWD to %s\n", pCall->GetAccountID(), m_strValue.c_str());
    else
        OfferToFocusedCall(*this);
    return true;
}

bool CDssKeyForward::ToggleForward()
{
    const DIVERSION_KEY_RESULT eResult = fwd_OnDssKeyPress(GetDsskeyID(), m_strValue.c_str());
    if (eResult == DIVERSION_KEY_REFUSED)
        return false;

    const bool bOn = fwd_IsForwardOn(acc_GetDefaultAccountID(), FWD_ANY);
    const bool bSwitchedOff = !bOn && eResult == DIVERSION_KEY_HANDLED;

    CDssKeyManager* pManager = GetDsskeyManagerInstance();
    pManager->SetCurrentFWDKeyIndex(bSwitchedOff ? DSSKEYINFO() : m_dsskeyInfo);
    if (bOn || bSwitchedOff)
        pManager->UpdateFWDLight();
    return true;
}

void CDssKeyForward::FillDisplayData(DssKeyLogicData& data)
{
    CDssKey::FillDisplayData(data);
    LightCtrl(fwd_IsForwardOn() ? DL_GREEN : DL_OFF, false);
}
