#pragma once

#include <prefs/PageController.h>

struct AccountDetailData
{
    std::string m_strLabel;
    std::string m_strDisplayName;
    std::string m_strRegisterName;
    std::string m_strUserName;
    std::string m_strPassword;
    std::string m_strOutboundProxy;
    std::string m_strSipServer1;
    std::string m_strSipServer2;
    std::string m_strStunServer;
    bool m_bAutoAnswer = false;
    bool m_bEnable = false;
    bool m_bOutboundSwitch = false;
    bool m_bStunSwitch = false;

    void Reset() { *this = {}; }
};

namespace NS_SETTING
{

/// The registration data of one account; "account_1" in the click action names account 0.
class CAccountController : public CPageController<CAccountController>
{
public:
    bool GetAccountByClickAction(AccountDetailData* pData, const std::string& strClickAction) const;
    /// A real change is announced as ST_ACCOUNT, which makes the account register again.
    void SetAccountByClickAction(const std::string& strClickAction, const AccountDetailData& data);
};

extern template class CPageController<CAccountController>;

} // namespace NS_SETTING
