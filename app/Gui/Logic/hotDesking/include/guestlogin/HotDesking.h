#pragma once

#include <string>

// Hot desking: a guest takes the phone over, and what the guest enters becomes account 0.
//
// hotDesking_Enter asks for confirmation, HotDesk_ClearAccount removes the phone's accounts and opens the sign-in
// page, and that page ends in HotDesk_Save. GUI thread only.

/// The name of the sign-in page.
constexpr const char* HOT_DESK_PAGE = "hotdesk_base";

/// What the guest entered. Each of the two names stands in for the other when that is empty.
struct HotDeskBaseData
{
    std::string strRegisterName;
    std::string strUserName;
    std::string strPassword;
    std::string strOutboundProxy;
    std::string strSipServer1;
    std::string strSipServer2;
    bool bOutboundSwitch = false;
};

/// True when the logon wizard applies (it is switched on and no account is enabled): the page then opens by itself.
bool hotDesking_Init();
bool hotDesking_IsLogonWizard();

/// With a null text, asks the user whether to clear the accounts. Any other text does nothing.
void hotDesking_Enter(const char* pszText = nullptr, int nValue = -1);

void HotDesk_ClearAccount();

/// Writes account 0 and has it reloaded. Servers and proxy that are left empty stay as they were, and so does the
/// password unless the hot-desking switches ask for it.
void HotDesk_Save(const HotDeskBaseData& data);
