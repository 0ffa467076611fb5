#include <prefs/AutoProvisionController.h>

#include "Page.h"

#include <kva/Messaging.h>
#include <protocol/SystemMessages.h>

namespace NS_SETTING
{

class CAutoProvisionModel
{
public:
    std::string GetUrl() const { return configParser_GetConfigString(cfg::AutoProvisionServerURL); }
    std::string GetPUserName() const { return configParser_GetConfigString(cfg::AutoProvisionUser); }
    std::string GetPassword() const { return configParser_GetConfigString(cfg::AutoProvisionPassword); }

    void SetUrl(const std::string& strUrl) { configParser_SetConfigString(cfg::AutoProvisionServerURL, strUrl); }
    void SetUserName(const std::string& strName) { configParser_SetConfigString(cfg::AutoProvisionUser, strName); }
    void SetPassword(const std::string& strText) { configParser_SetConfigString(cfg::AutoProvisionPassword, strText); }
};

bool CAutoProvisionController::GetAutoProvisionData(AutoProvisionData* pData) const
{
    if (!CanFill(pData))
        return false;

    *pData = {m_pModel->GetUrl(), m_pModel->GetPUserName(), m_pModel->GetPassword()};
    return true;
}

void CAutoProvisionController::SetAutoProvisionData(const AutoProvisionData& data)
{
    if (!m_pModel)
        return;

    m_pModel->SetUrl(data.m_strUrl);
    m_pModel->SetUserName(data.m_strUserName);
    m_pModel->SetPassword(data.m_strPassword);
}

bool CAutoProvisionController::BeginAutoProvision()
{
    return msgPostMsgToThread(msgGetThreadByName(PROVISION_THREAD_NAME), AUTOP_MSG_START, 0, 0);
}

template class CPageController<CAutoProvisionController, CAutoProvisionModel>;

} // namespace NS_SETTING
