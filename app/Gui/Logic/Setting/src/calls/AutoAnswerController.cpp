#include <prefs/AutoAnswerController.h>

#include "Page.h"

#include <lines/AccountManager.h>
#include <misc/ClickAction.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <sundry/Status.h>

namespace NS_SETTING
{
namespace
{

bool IsLine(int nLineId)
{
    return nLineId >= 0 && nLineId < USER_ACCOUNT_COUNT;
}

void ShowStatusIcon(bool bOn)
{
    if (bOn)
        CommonUnits_AddStatus(PS_AUTO_ANSWER, "");
    else
        CommonUnits_RemoveStatus(PS_AUTO_ANSWER);
}

void callback(msgObject& msg)
{
    CAutoAnswerController::GetInstance()->OnMyMessage(msg);
}

} // namespace

class CAutoAnswerModel
{
public:
    bool GetStatusByLineId(int nLineId) const { return IsAccountSwitchOn(cfg::AccountAutoAnswerSwitch, nLineId); }

    void SetStatusByLineId(int nLineId, bool bOn)
    {
        const CAccount* pDefault = CAccountManager::GetInstance()->GetDefaultAccount();
        if (pDefault != nullptr && pDefault->GetAccountId() == nLineId)
            ShowStatusIcon(bOn);
        configParser_SetAccountInt(cfg::AccountAutoAnswerSwitch, nLineId, bOn);
    }

    void RefreshStatusIcon() const
    {
        const CAccount* pDefault = CAccountManager::GetInstance()->GetDefaultAccount();
        ShowStatusIcon(pDefault != nullptr && GetStatusByLineId(pDefault->GetAccountId()));
    }
};

CAutoAnswerController::CAutoAnswerController()
    : m_onConfigChange(BROAD_MSG_CONFIG_CHANGE, callback), m_onDefaultAccount(DEFAULT_ACCOUNT_CHANGED, callback)
{
}

bool CAutoAnswerController::GetAutoAnswerDataByClickAction(AutoAnswerData* pData,
                                                           const std::string& strClickAction) const
{
    const int nLineId = CommonAPI_ParseIdByClickAction(strClickAction, LINE_PATTERN);
    if (!CanFill(pData) || !IsLine(nLineId))
        return false;

    pData->m_nIndex = nLineId;
    pData->m_bStatus[nLineId] = m_pModel->GetStatusByLineId(nLineId);
    return true;
}

void CAutoAnswerController::SetAutoAnswerDataByClickAction(const std::string& strClickAction,
                                                           const AutoAnswerData& data)
{
    const int nLineId = CommonAPI_ParseIdByClickAction(strClickAction, LINE_PATTERN);
    if (m_pModel && nLineId >= 0 && IsLine(data.m_nIndex))
        m_pModel->SetStatusByLineId(nLineId, data.m_bStatus[data.m_nIndex]);
}

bool CAutoAnswerController::OnMyMessage(msgObject& msg)
{
    const bool bSettingsChanged = msg.message == BROAD_MSG_CONFIG_CHANGE && msg.SignedWParam() == ST_AUTO_ANSWER;
    if (!m_pModel || (!bSettingsChanged && msg.message != DEFAULT_ACCOUNT_CHANGED))
        return false;

    m_pModel->RefreshStatusIcon();
    return true;
}

template class CPageController<CAutoAnswerController, CAutoAnswerModel>;

} // namespace NS_SETTING
