/*
 * Loads and saves the settings of the account that a click action names. Three tables tie each
 * stored key or section to a field of AccountDetailData, and reading and writing both walk them,
 * so the two directions cannot drift apart. A save announces the account once, after everything is
 * stored, and only if something changed.
 */
#include <prefs/AccountController.h>

#include "Page.h"

#include <kva/Registry.h>
#include <misc/ClickAction.h>
#include <paramdb/ConfigFiles.h>

namespace NS_SETTING
{
namespace
{

// A further text setting needs just a row here to be both loaded and saved.
constexpr std::pair<const char*, std::string AccountDetailData::*> TEXT_KEYS[] = {
    {cfg::AccountLabel, &AccountDetailData::m_strLabel},
    {cfg::AccountDisplayName, &AccountDetailData::m_strDisplayName},
    {cfg::AccountRegisterName, &AccountDetailData::m_strRegisterName},
    {cfg::AccountUserName, &AccountDetailData::m_strUserName},
    {cfg::AccountPassword, &AccountDetailData::m_strPassword},
    {cfg::AccountStunServerHost, &AccountDetailData::m_strStunServer},
};

// Each server has a section of its own in the account file, always under the same item name, so
// these go through the registry functions instead of the account keys.
constexpr std::pair<const char*, std::string AccountDetailData::*> SERVER_SECTIONS[] = {
    {cfg::kOutboundProxySection, &AccountDetailData::m_strOutboundProxy},
    {cfg::kSipServer1Section, &AccountDetailData::m_strSipServer1},
    {cfg::kSipServer2Section, &AccountDetailData::m_strSipServer2},
};

constexpr std::pair<const char*, bool AccountDetailData::*> SWITCH_KEYS[] = {
    {cfg::AccountEnable, &AccountDetailData::m_bEnable},
    {cfg::AccountOutboundSwitch, &AccountDetailData::m_bOutboundSwitch},
    {cfg::AccountStunSwitch, &AccountDetailData::m_bStunSwitch},
    {cfg::AccountAutoAnswerSwitch, &AccountDetailData::m_bAutoAnswer},
};

/// An id beyond the phone's accounts counts as none: saving it would leave a stray account file.
std::optional<int> AccountIdOf(const std::string& strClickAction)
{
    const int nId = CommonAPI_ParseIdByClickAction(strClickAction, "account_x");
    return nId >= 0 && nId < cfg::kAccountFileCount ? std::optional(nId) : std::nullopt;
}

} // namespace

bool CAccountController::GetAccountByClickAction(AccountDetailData* pData, const std::string& strClickAction) const
{
    const std::optional<int> id = AccountIdOf(strClickAction);
    // Checked before anything is written, so on false the caller's record is unchanged.
    if (pData == nullptr || !id)
        return false;

    for (const auto& [pszKey, pField] : TEXT_KEYS)
        pData->*pField = configParser_GetAccountString(pszKey, *id);
    for (const auto& [pszSection, pField] : SERVER_SECTIONS)
        pData->*pField = kvaGetRegistryString(cfg::AccountFile(*id).c_str(), pszSection, cfg::kServerItem).str();
    for (const auto& [pszKey, pField] : SWITCH_KEYS)
        pData->*pField = IsAccountSwitchOn(pszKey, *id);

    // Older configurations name their one server by a key. The next save moves it into the sections.
    if (pData->m_strSipServer1.empty() && pData->m_strSipServer2.empty())
    {
        // Reached only when both server sections are empty; a second server alone is enough to
        // keep the older keys out.
        pData->m_strSipServer1 = configParser_GetAccountString(cfg::AccountSIPServerHost, *id);
        pData->m_strOutboundProxy = configParser_GetAccountString(cfg::AccountOutboundProxy, *id);
    }
    return true;
}

void CAccountController::SetAccountByClickAction(const std::string& strClickAction, const AccountDetailData& data)
{
    const std::optional<int> id = AccountIdOf(strClickAction);
    if (!id)
        return;

    const std::string strFile = cfg::AccountFile(*id);
    bool bChanged = false;
    // The |= always evaluates its right side. With || the first changed value would end the
    // storing, and the later fields would be lost.
    for (const auto& [pszKey, pField] : TEXT_KEYS)
        bChanged |= configParser_SetAccountString(pszKey, *id, data.*pField);
    for (const auto& [pszSection, pField] : SERVER_SECTIONS)
        bChanged |= kvaSetRegistryString(strFile.c_str(), pszSection, cfg::kServerItem, (data.*pField).c_str());
    // The bool is stored as 0 or 1, and 1 is the one value that IsAccountSwitchOn reads back as
    // on.
    for (const auto& [pszKey, pField] : SWITCH_KEYS)
        bChanged |= configParser_SetAccountInt(pszKey, *id, data.*pField);

    if (bChanged)
        AnnounceAccountChange(*id);
}

// Page.h, which only the page sources include, defines the template's members, so other code links
// to those generated here.
template class CPageController<CAccountController>;

} // namespace NS_SETTING
