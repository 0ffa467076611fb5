#include <history/BSCallLogModel.h>

#include <misc/Text.h>
#include <paramdb/ConfigParser.h>

#include <algorithm>

namespace NS_CALLLOG
{
namespace
{

constexpr int kHostedAccount = 0;

struct HostedSource
{
    const char* pszName;
    const char* pszResource;
};

/// By HOSTED_LOG_SOURCE.
constexpr HostedSource kHostedSources[] = {
    {"All Calllog", ""},
    {"Placed Calllog", "Placed"},
    {"Missed Calllog", "Missed"},
    {"Received Calllog", "Received"},
};

std::string HostedSetting(const char* pszKey)
{
    return configParser_GetAccountString(pszKey, kHostedAccount);
}

bool AreHostedServicesOn()
{
    return configParser_GetConfigInt(cfg::BSFTActive) == 1;
}

} // namespace

CBSCallLogModel* CBSCallLogModel::GetInstance()
{
    static CBSCallLogModel s_instance;
    return &s_instance;
}

CBSCallLogModel::CBSCallLogModel()
{
    if (configParser_GetConfigInt(cfg::NetworkCalllogSwitch) == 1)
        MyLoadDataFromConfig();
}

bool CBSCallLogModel::ReloadBSCallLogConfig()
{
    MyClearConfigVector();
    return MyLoadDataFromConfig();
}

bool CBSCallLogModel::MyLoadDataFromConfig()
{
    if (configParser_GetConfigInt(cfg::NetworkCalllogSwitch) == 0 || !AreHostedServicesOn())
        return false;

    const std::string strScheme = HostedSetting(cfg::AccountBroadsoftXSIServerType);
    const std::string strHost = HostedSetting(cfg::AccountBroadsoftXSIHostAddr);
    const std::string strPort = HostedSetting(cfg::AccountBroadsoftXSIPort);
    m_strUserId = HostedSetting(cfg::AccountBroadsoftXSIUserID);
    m_strPassword = HostedSetting(cfg::AccountBroadsoftXSIPassword);
    if (strScheme.empty() || strHost.empty() || m_strUserId.empty() || m_strPassword.empty())
        return true;

    const std::string strBase = strScheme + "://" + strHost + (strPort.empty() ? "" : ":" + strPort) +
                                "/com.broadsoft.xsi-actions/v2.0/user/" + m_strUserId + "/directories/CallLogs/";
    for (const HostedSource& source : kHostedSources)
    {
        BroadSoftConfigItem& item = m_vecConfigItem.emplace_back();
        item.strDisplayName = source.pszName;
        item.strUrl = strBase + source.pszResource;
    }
    return true;
}

BroadSoftConfigItem* CBSCallLogModel::GetConfigDataByIndex(int nIndex)
{
    return nIndex >= 0 && nIndex < GetTotalConfigurableItemCount() ? &m_vecConfigItem[nIndex] : nullptr;
}

void CBSCallLogModel::SetConfigDataByIndex(int nIndex, const BroadSoftConfigItem& item)
{
    if (BroadSoftConfigItem* pSource = GetConfigDataByIndex(nIndex))
        *pSource = item;
}

std::string CBSCallLogModel::GetConfiguredItemName(int nIndex)
{
    const BroadSoftConfigItem* pSource = GetConfigDataByIndex(nIndex);
    return pSource != nullptr ? pSource->strDisplayName : "";
}

bool CBSCallLogModel::IsBroadSoftCallLogConfigured() const
{
    const auto hasName = [](const BroadSoftConfigItem& source) { return !source.strDisplayName.empty(); };
    return AreHostedServicesOn() && std::any_of(m_vecConfigItem.begin(), m_vecConfigItem.end(), hasName);
}

bool CBSCallLogModel::IsAddCountryCode() const
{
    return configParser_GetConfigInt(cfg::BSCallLogAddCountryCode) == 1;
}

bool CBSCallLogModel::SetBSCallLogDisplayName(const char* pszName)
{
    m_strDisplayName = TextOrEmpty(pszName);
    return true;
}

} // namespace NS_CALLLOG
