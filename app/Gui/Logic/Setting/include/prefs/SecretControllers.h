#pragma once

// The pages where secrets are typed in. They keep no copy and log nothing.

#include <prefs/PageController.h>

struct PasswordData
{
    std::string m_strOldPassword;
    std::string m_strNewPassword;
};

/// What provisioning decrypts its files with.
struct AesKeyData
{
    std::string m_strAesKey;
    std::string m_strAesMacKey; ///< for the file that is named after the MAC address
};

namespace NS_SETTING
{

class CSetPasswordController : public CPageController<CSetPasswordController>
{
public:
    /// False, with the password file unchanged, when the old password is wrong or the file cannot be saved.
    bool SetPassword(const std::string& strUser, const PasswordData& data) const;
};

class CSetAesKeyModel;

class CSetAesKeyController : public CPageController<CSetAesKeyController, CSetAesKeyModel>
{
public:
    bool GetAesKeyData(AesKeyData* pData) const;
    void SetAesKeyData(const AesKeyData& data);
};

extern template class CPageController<CSetPasswordController>;
extern template class CPageController<CSetAesKeyController, CSetAesKeyModel>;

} // namespace NS_SETTING
