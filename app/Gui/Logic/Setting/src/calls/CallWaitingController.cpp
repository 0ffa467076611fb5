#include <prefs/CallWaitingController.h>

#include "Page.h"

#include <kva/Messaging.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

namespace NS_SETTING
{

/// Setters answer whether something changed.
class CCallWaitingModel
{
public:
    bool IsOn() const { return IsSwitchOn(cfg::CallWaitingSwitch); }
    bool IsPlayTone() const { return IsSwitchOn(cfg::CallWaitingToneSwitch); }
    std::string GetOnCode() const { return configParser_GetConfigString(cfg::CallWaitingOnCode); }
    std::string GetOffCode() const { return configParser_GetConfigString(cfg::CallWaitingOffCode); }

    bool SetStatus(bool bOn) { return NotifyIfChanged(cfg::CallWaitingSwitch, bOn, SETTING_NOTIFY_CALL_WAITING); }

    bool SetPlayTone(bool bOn)
    {
        return NotifyIfChanged(cfg::CallWaitingToneSwitch, bOn, SETTING_NOTIFY_CALL_WAITING_TONE);
    }

    bool SetCode(const std::string& strOnCode, const std::string& strOffCode)
    {
        const bool bOnCodeChanged = configParser_SetConfigString(cfg::CallWaitingOnCode, strOnCode);
        return configParser_SetConfigString(cfg::CallWaitingOffCode, strOffCode) || bOnCodeChanged;
    }
};

bool CCallWaitingController::GetCallWaitingData(CallWaitingData* pData) const
{
    if (!CanFill(pData))
        return false;

    *pData = {m_pModel->IsOn(), m_pModel->IsPlayTone(), m_pModel->GetOnCode(), m_pModel->GetOffCode()};
    return true;
}

void CCallWaitingController::SetCallWaitingData(const CallWaitingData& data)
{
    if (!m_pModel)
        return;

    const bool bSwitched = m_pModel->SetStatus(data.m_bOn);
    m_pModel->SetPlayTone(data.m_bPlayTone);
    if (m_pModel->SetCode(data.m_strOnCode, data.m_strOffCode) || bSwitched)
        msgPostMsgToThread(msgGetThreadByName(GUI_THREAD_NAME), BROAD_MSG_CONFIG_CHANGE, ST_CALL_WAITING, 0);
}

template class CPageController<CCallWaitingController, CCallWaitingModel>;

} // namespace NS_SETTING
