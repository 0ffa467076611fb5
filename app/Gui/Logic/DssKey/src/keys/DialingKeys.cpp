#include "DialingKeys.h"

#include "../KeyLog.h"
#include "../Neighbours.h"

#include <callcore/MulticastPage.h>
#include <callcore/SessionManager.h>
#include <keypanel/DssKeyMeetMeConference.h>
#include <lines/AccountManager.h>
#include <lines/Lines.h>

std::string CDssKeyVoiceMail::GetCallOutNumber()
{
    if (!m_strValue.empty() || m_iLineId < 0 || m_iLineId > CAccountManager::GetInstance()->GetAccountNum(true))
        return m_strValue;
    return configParser_GetAccountString(cfg::AccountVoiceMailNumber, m_iLineId);
}

CDssKeyPickUp::CDssKeyPickUp() : CDssKeyBindSession(DT_PICKUP, "Pick Up")
{
    m_CallOutParam.eCalloutType = TALK_CALLOUT_DIRECTED_PICKUP;
}

bool CDssKeyPickUp::OnKeyPress()
{
    if (GetFocusedSession() != nullptr || !m_strValue.empty())
        return CallOutByDsskey();

    talkLogic_EnterDialUI(this);
    return true;
}

std::string CDssKeyPickUp::GetCallOutNumber()
{
    return m_strValue.empty() ? std::string() : acc_GetPickupCodeByType(m_iLineId, PICKUP_DIRECTED) + m_strValue;
}

CDssKeyGroupPickUp::CDssKeyGroupPickUp() : CDssKeyBindSession(DT_GROUP_PICKUP, "Group Pick Up")
{
    m_CallOutParam.eCalloutType = TALK_CALLOUT_DIRECTED_PICKUP;
}

std::string CDssKeyGroupPickUp::GetCallOutNumber()
{
    return m_strValue.empty() ? acc_GetPickupCodeByType(m_iLineId, PICKUP_GROUP) : m_strValue;
}

bool CDssKeyMeetMeConference::OnKeyPress()
{
    return !m_strValue.empty() && IsSettingOn(cfg::BSFTActive) && CallOutByDsskey();
}

void CDssKeyMeetMeConference::InitDssKeyImpl(DssKeyLogicData& data)
{
    CDssKeyBindSession::InitDssKeyImpl(data);
    m_strAutoDTMF = data.strExtension;
}

void CDssKeyMeetMeConference::FillDisplayData(DssKeyLogicData& data)
{
    CDssKeyBindSession::FillDisplayData(data);
    data.strExtension = m_strAutoDTMF;
}

bool CDssKeyPaging::OnKeyPress()
{
    if (!CMulticastPage::GetInstance()->BeMulticastIP(m_strValue))
    {
        KEY_WARN("Invalid Multicat IP !\n");
        return false;
    }

    const CBaseSession* pFocused = GetFocusedSession();
    if (pFocused == nullptr)
        return talkLogic_CallPagingOut(m_strLabel, m_strValue, this);
    if (CSessionManager::GetInstance()->BeHavePageOutCall() && pFocused != GetBoundSession())
        return false;
    return CallOutByDsskey();
}

void CDssKeyPaging::FillDisplayData(DssKeyLogicData& data)
{
    CDssKeyBindSession::FillDisplayData(data);
    if (m_strLabel.empty() && !m_strValue.empty())
    {
        data.strLabel = m_strValue;
        data.iLabelKind = LABEL_KIND_CONFIGURED;
    }
}
