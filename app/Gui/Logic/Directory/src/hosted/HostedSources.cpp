// The sources: building them from the settings, and answering for them.
#include <contacts/ContactBroadSoftModel.h>

#include "../ContactsLog.h"
#include "HostedUrl.h"

#include <misc/ClickAction.h>
#include <paramdb/ConfigParser.h>

#include <algorithm>

namespace NS_DIRECTORY
{
namespace
{

/// The directories are those of the first account's user.
constexpr int kDirectoryAccount = 0;
/// Notifications can name only this many sources.
constexpr int kNumberedSourceCount = 7;

struct FixedSource
{
    const char* pszSwitchKey;
    const char* pszNameKey;
    const char* pszDefaultName;
    const char* pszDirectory;
};

constexpr FixedSource kFixedSources[] = {
    {cfg::BsftGroup, cfg::NetworkDirectoryGroupDisplayname, "Group", kGroupDirectory},
    {cfg::BsftEnterprise, cfg::NetworkDirectoryEnterpriseDisplayname, "Enterprise", kEnterpriseDirectory},
    {cfg::BsftGroupCommon, cfg::NetworkDirectoryGroupCommonDisplayname, "G-Common", "GroupCommon"},
    {cfg::BsftEnterpriseCommon, cfg::NetworkDirectoryEnterpriseCommonDisplayname, "E-Common", "EnterpriseCommon"},
    {cfg::BsftPersonal, cfg::NetworkDirectoryPersonalDisplayname, "Personal", "Personal"},
};

bool IsHostedActive()
{
    return configParser_GetConfigInt(cfg::BSFTActive) == 1;
}

std::string XsiSetting(const char* pszKey)
{
    return configParser_GetAccountString(pszKey, kDirectoryAccount);
}

} // namespace

bool CContactBroadSoftModel::MyLoadDataFromConfig()
{
    if (!IsHostedActive())
        return false;

    const std::string strScheme = XsiSetting(cfg::AccountBroadsoftXSIServerType);
    const std::string strHost = XsiSetting(cfg::AccountBroadsoftXSIHostAddr);
    m_strUserId = XsiSetting(cfg::AccountBroadsoftXSIUserID);
    m_strPassword = XsiSetting(cfg::AccountBroadsoftXSIPassword);
    m_strPort = XsiSetting(cfg::AccountBroadsoftXSIPort);
    if (strHost.empty() || m_strUserId.empty() || strScheme.empty())
        return true;

    {
        const chAutoLock lock(m_lock);
        m_strBaseUrl = strScheme + "://" + strHost + (m_strPort.empty() ? "" : ":" + m_strPort) +
                       "/com.broadsoft.xsi-actions/v2.0/user/" + m_strUserId + std::string(kDirectoriesPath);
        MyAddSource(kHostedAllContacts, kHostedAllContacts);
        for (const FixedSource& source : kFixedSources)
        {
            if (configParser_GetConfigInt(source.pszSwitchKey) != 1)
                continue;
            const std::string strName = configParser_GetConfigString(source.pszNameKey);
            MyAddSource(strName.empty() ? source.pszDefaultName : strName, m_strBaseUrl + source.pszDirectory);
        }
        m_bEnterpriseConfigured = IsItemConfigured(m_strBaseUrl + kEnterpriseDirectory);
    }
    MyLoadCustomSources();
    return true;
}

void CContactBroadSoftModel::MyAddSource(const std::string& strName, const std::string& strUrl)
{
    auto pSource = std::make_unique<BroadSoftConfigItem>();
    pSource->strDisplayName = strName;
    pSource->strUrl = strUrl;
    const chAutoLock lock(m_lock);
    m_vecConfigItem.push_back(std::move(pSource));
}

void CContactBroadSoftModel::MyClearConfigVector()
{
    const chAutoLock lock(m_lock);
    m_vecConfigItem.clear();
    m_strBaseUrl.clear();
}

int CContactBroadSoftModel::GetTotalConfigurableItemCount() const
{
    return static_cast<int>(m_vecConfigItem.size());
}

const BroadSoftConfigItem* CContactBroadSoftModel::GetConfigDataByIndex(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetTotalConfigurableItemCount() ? m_vecConfigItem[nIndex].get() : nullptr;
}

const BroadSoftConfigItem* CContactBroadSoftModel::GetConfigDataByUrl(const std::string& strUrl) const
{
    const auto it = std::find_if(m_vecConfigItem.begin(), m_vecConfigItem.end(),
                                 [&](const auto& pSource) { return pSource->strUrl == strUrl; });
    return it != m_vecConfigItem.end() ? it->get() : nullptr;
}

const BroadSoftConfigItem* CContactBroadSoftModel::MyFindSource(const std::string& strClickAction) const
{
    return GetConfigDataByIndex(CommonAPI_ParseIdByClickAction(strClickAction, kHostedSourcePattern));
}

void CContactBroadSoftModel::SetConfigDataByIndex(int nIndex, const BroadSoftConfigItem& item)
{
    const chAutoLock lock(m_lock);
    if (GetConfigDataByIndex(nIndex) != nullptr)
        *m_vecConfigItem[nIndex] = item;
}

bool CContactBroadSoftModel::IsItemConfigured(int nIndex) const
{
    return !GetConfiguredItemName(nIndex).empty();
}

bool CContactBroadSoftModel::IsItemConfigured(const std::string& strUrl) const
{
    return GetConfigDataByUrl(strUrl) != nullptr;
}

std::string CContactBroadSoftModel::GetConfiguredItemName(int nIndex) const
{
    const BroadSoftConfigItem* pSource = GetConfigDataByIndex(nIndex);
    return pSource != nullptr ? pSource->strDisplayName : "";
}

std::string CContactBroadSoftModel::GetConfiguredItemNameInConfigured(int nIndex) const
{
    for (const auto& pSource : m_vecConfigItem)
    {
        if (!pSource->strDisplayName.empty() && nIndex >= 0 && nIndex-- == 0)
            return pSource->strDisplayName;
    }
    return {};
}

bool CContactBroadSoftModel::GetConfiguredList(std::list<std::string>* pNames) const
{
    if (pNames == nullptr)
        return false;
    for (const auto& pSource : m_vecConfigItem)
    {
        if (!pSource->strDisplayName.empty())
            pNames->push_back(pSource->strDisplayName);
    }
    return true;
}

bool CContactBroadSoftModel::GetConfigureUrlList(std::list<std::string>* pUrls) const
{
    if (pUrls == nullptr)
        return false;
    for (const auto& pSource : m_vecConfigItem)
    {
        if (!pSource->strUrl.empty() && pSource->strUrl != kHostedAllContacts)
            pUrls->push_back(pSource->strUrl);
    }
    return true;
}

std::string CContactBroadSoftModel::GetCofigUrl(const std::string& strClickAction) const
{
    const BroadSoftConfigItem* pSource = MyFindSource(strClickAction);
    return pSource != nullptr ? pSource->strUrl : "";
}

int CContactBroadSoftModel::GetCofigIndexByFullUrl(const std::string& strUrl) const
{
    const std::string strSourceUrl = strUrl.substr(0, strUrl.find('?'));
    for (int i = 0; i < std::min(GetTotalConfigurableItemCount(), kNumberedSourceCount); ++i)
    {
        if (m_vecConfigItem[i]->strUrl == strSourceUrl)
            return i + 1;
    }
    return -1;
}

bool CContactBroadSoftModel::IsBroadSoftPhoneBookConfigured() const
{
    const auto isDirectory = [](const auto& pSource) {
        return !pSource->strDisplayName.empty() && pSource->strDisplayName != kHostedAllContacts;
    };
    if (!IsHostedActive() || std::none_of(m_vecConfigItem.begin(), m_vecConfigItem.end(), isDirectory))
        return false;
    CONTACTS_INFO("BroadSoft, has configred!\n");
    return true;
}

bool CContactBroadSoftModel::IsCustomContact(const std::string& strClickAction) const
{
    return IsCustomUrl(GetCofigUrl(strClickAction));
}

bool CContactBroadSoftModel::IsPersonalV2(const std::string& strClickAction) const
{
    const std::string strUrl = GetCofigUrl(strClickAction);
    return IsPersonal(strUrl) && !IsV1_0(strUrl);
}

bool CContactBroadSoftModel::IsOnlySearchEnterprise(const std::string& strUrl) const
{
    if (!m_bEnterpriseConfigured || DirectoryKindOf(strUrl) != kGroupDirectory)
        return false;
    const ListItemData* pEnterprise = MyFindItemData(m_strBaseUrl + kEnterpriseDirectory);
    return pEnterprise != nullptr && pEnterprise->nState == FILE_STATUS_LOADED;
}

} // namespace NS_DIRECTORY
