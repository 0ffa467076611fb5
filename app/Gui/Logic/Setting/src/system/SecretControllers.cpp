#include <prefs/SecretControllers.h>

#include "Page.h"

#include <passfile/FilePassword.h>

namespace NS_SETTING
{

bool CSetPasswordController::SetPassword(const std::string& strUser, const PasswordData& data) const
{
    filePassword file(WEB_PASSWORD_FILE);
    return file.IsRightUserPassword(strUser.c_str(), data.m_strOldPassword.c_str()) &&
           file.SetUserPassword(strUser.c_str(), data.m_strNewPassword.c_str()) && file.SaveToFile(WEB_PASSWORD_FILE);
}

class CSetAesKeyModel
{
public:
    std::string GetAesKey() const { return configParser_GetConfigString(cfg::AutoProvisionAESKey16); }
    std::string GetAesMacKey() const { return configParser_GetConfigString(cfg::AutoProvisionAESKey16MAC); }
    void SetAesKey(const std::string& strKey) { configParser_SetConfigString(cfg::AutoProvisionAESKey16, strKey); }
    void SetAesMacKey(const std::string& strKey)
    {
        configParser_SetConfigString(cfg::AutoProvisionAESKey16MAC, strKey);
    }
};

bool CSetAesKeyController::GetAesKeyData(AesKeyData* pData) const
{
    if (!CanFill(pData))
        return false;

    *pData = {m_pModel->GetAesKey(), m_pModel->GetAesMacKey()};
    return true;
}

void CSetAesKeyController::SetAesKeyData(const AesKeyData& data)
{
    if (!m_pModel)
        return;

    m_pModel->SetAesKey(data.m_strAesKey);
    m_pModel->SetAesMacKey(data.m_strAesMacKey);
}

template class CPageController<CSetPasswordController>;
template class CPageController<CSetAesKeyController, CSetAesKeyModel>;

} // namespace NS_SETTING
