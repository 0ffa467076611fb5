// The settings of an account. The PSTN line has none of the SIP ones, and answers with fixed values.

#include <lines/Account.h>

#include <agentdesk/CallCenterApi.h>
#include <kva/Clock.h>
#include <paramdb/ConfigParser.h>

#include <algorithm>
#include <climits>

namespace
{

constexpr int TRANSPORT_TLS = 2;
constexpr int MIN_AUTO_ANSWER_MS = 100;

std::string GetHotelingGuestName(int nAccountId)
{
    std::string strName;
    if (CallCenter_IsHotelingOn() && Hoteling_GetAccountId() == nAccountId &&
        CallCenter_GetHotelingStatus() == HOTELING_STATUS_LOGGED_IN)
        Hoteling_GetDisplayName(strName);
    return strName;
}

} // namespace

int CAccount::GetIntSetting(const char* pszKey) const
{
    return configParser_GetAccountInt(pszKey, m_nId);
}

std::string CAccount::GetTextSetting(const char* pszKey) const
{
    return configParser_GetAccountString(pszKey, m_nId);
}

std::string CAccount::GetSipTextSetting(const char* pszKey, const char* pszForPSTN) const
{
    return IsPSTNAccount() ? pszForPSTN : GetTextSetting(pszKey);
}

bool CAccount::IsAccountEnable() const
{
    return IsPSTNAccount() || GetIntSetting(cfg::AccountEnable) != 0;
}

bool CAccount::IsDirectIPAccount() const
{
    return GetIntSetting(cfg::AccountDirectIP) != 0;
}

bool CAccount::GetHotelingSwitch() const
{
    return GetIntSetting(cfg::AccountEnableHoteling) == 1;
}

bool CAccount::GetACDSwitch() const
{
    return GetIntSetting(cfg::AccountEnableACD) == 1;
}

bool CAccount::IsSaveMissCallLog() const
{
    return IsPSTNAccount() || GetIntSetting(cfg::AccountMissCallLog) == 1;
}

bool CAccount::IsTLSEncrypt() const
{
    return !IsPSTNAccount() && GetIntSetting(cfg::AccountTransport) == TRANSPORT_TLS;
}

bool CAccount::IsOpenLocalVideo() const
{
    return !IsPSTNAccount() && GetIntSetting(cfg::AccountActiveCamera) != 0;
}

bool CAccount::IsAutoAnswerEnable() const
{
    return !IsPSTNAccount() && GetIntSetting(cfg::AccountAutoAnswerSwitch) != 0;
}

int CAccount::GetAutoAnswerTime() const
{
    if (!IsAutoAnswerEnable())
        return 0;

    const int nSeconds = std::clamp(GetIntSetting(cfg::AccountAutoAnswerTimeout), 0, INT_MAX / MS_PER_SECOND);
    return std::max(nSeconds * MS_PER_SECOND, MIN_AUTO_ANSWER_MS);
}

int CAccount::GetConfType() const
{
    return IsPSTNAccount() ? 0 : GetIntSetting(cfg::AccountConfType);
}

int CAccount::GetBLAType() const
{
    return IsPSTNAccount() ? 0 : GetIntSetting(cfg::AccountBLAType);
}

int CAccount::GetDTMFType() const
{
    return IsPSTNAccount() ? DTMF_SIP_INFO : GetIntSetting(cfg::AccountDTMFType);
}

CALL_AV_TYPE CAccount::GetDefaultCallMode() const
{
    if (IsPSTNAccount())
        return AV_PSTN;

    const auto eMode = static_cast<CALL_AV_TYPE>(GetIntSetting(cfg::AccountCallMode));
    return eMode == AV_DEFAULT ? AV_AUDIO : eMode;
}

std::string CAccount::GetBLFListURL() const
{
    return GetTextSetting(cfg::AccountBLFListURL);
}

std::string CAccount::GetConfURI() const
{
    return GetSipTextSetting(cfg::AccountConfURI);
}

std::string CAccount::GetBLFListCode() const
{
    return GetSipTextSetting(cfg::AccountBLFListCode);
}

std::string CAccount::GetBLFListBargeInCode() const
{
    return GetSipTextSetting(cfg::AccountBLFListBargeInCode);
}

std::string CAccount::GetBLANumber() const
{
    return GetSipTextSetting(cfg::AccountBLANumber);
}

std::string CAccount::GetRingFile() const
{
    return GetSipTextSetting(cfg::AccountRingFile);
}

std::string CAccount::GetVoiceMailNumber() const
{
    return GetSipTextSetting(cfg::AccountVoiceMailNumber);
}

std::string CAccount::GetRegisterName() const
{
    return GetSipTextSetting(cfg::AccountRegisterName, PSTN_NAME);
}

std::string CAccount::GetUserName() const
{
    return GetSipTextSetting(cfg::AccountUserName, PSTN_NAME);
}

std::string CAccount::GetPickupCode(int nType) const
{
    if (nType == PICKUP_DIRECTED)
        return GetTextSetting(cfg::AccountDPickupCode);
    return nType == PICKUP_GROUP ? GetTextSetting(cfg::AccountGPickupCode) : "";
}

std::string CAccount::GetDisplayName() const
{
    const std::string strUser = GetUserName();
    if (strUser.empty())
        return {};

    const std::string strName = GetSipTextSetting(cfg::AccountDisplayName);
    return strName.empty() ? strUser : strName;
}

std::string CAccount::GetLabel() const
{
    if (IsPSTNAccount())
        return PSTN_NAME;

    std::string strLabel = GetHotelingGuestName(m_nId);
    if (strLabel.empty())
        strLabel = GetTextSetting(cfg::AccountLabel);
    return strLabel.empty() ? GetDisplayName() : strLabel;
}
