#include "KeyGuardManager.h"

#include <misc/Text.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>
#include <protocol/SipEvents.h>
#include <protocol/SystemMessages.h>

#include <algorithm>

namespace
{

/// What the everyday keys open, which a lock of the menu alone must not take away.
constexpr std::string_view PAGES_BESIDE_MENU_LOCK[] = {
    "call_forward_always_forward",
    "call_forward_busy_forward",
    "call_forward_no_answer_forward",
    "call_forward_for_custom",
    "call_forward_option",
    "dnd",
    "dnd_custom",
    "status_general",
    "status_network",
    "status_phone",
    "status_accounts",
    "status_ip_mode_status",
    "acd_login",
    "acd_status_select",
    "unavailable_reason",
    "disposition_code",
    "emergency_escalation",
    "hoteling_login",
    "hotdesk_base",
    "view_voice_mail",
    "set_voice_mail",
};

bool IsBesideMenuLock(std::string_view page)
{
    constexpr std::string_view SUB_PAGE = "OpenSubPage(";
    if (const size_t uStart = page.find(SUB_PAGE); uStart != std::string_view::npos)
    {
        page.remove_prefix(uStart + SUB_PAGE.size());
        page.remove_suffix(page.empty() ? 0 : 1);
    }
    return std::count(std::begin(PAGES_BESIDE_MENU_LOCK), std::end(PAGES_BESIDE_MENU_LOCK), page) != 0;
}

bool IsAllowedWhileLocked(KEY_GUARD_TYPE eType, KEY_GUARD_MODULE eModule, const std::string* pPage)
{
    switch (eType)
    {
    case KGT_ALL_KEYS:
        return eModule == KGM_ALWAYS;
    case KGT_FUNCTION_KEYS:
        return eModule == KGM_ALWAYS || eModule == KGM_KEYPAD;
    case KGT_MENU:
        return eModule != KGM_MENU || (pPage != nullptr && IsBesideMenuLock(*pPage));
    default:
        return true;
    }
}

} // namespace

CKeyGuardManager* CKeyGuardManager::m_pOneSelf = nullptr;

CKeyGuardManager::CKeyGuardManager()
{
    ReloadConfig();
    if (m_nAutoLockTime > 0)
        LockKeyPad(IsEnable());

    m_configChanges = CMsgSubscription(BROAD_MSG_CONFIG_CHANGE, [this](msgObject& msg) {
        if (msg.SignedWParam() == ST_KEY_LOCK)
            ReloadConfig();
    });
}

CKeyGuardManager* CKeyGuardManager::GetInstance()
{
    if (m_pOneSelf == nullptr)
        m_pOneSelf = new CKeyGuardManager;
    return m_pOneSelf;
}

void CKeyGuardManager::ReleaseInstance()
{
    delete std::exchange(m_pOneSelf, nullptr);
}

void CKeyGuardManager::EnableKeyGuard(bool bEnable)
{
    if (std::exchange(m_bEnable, bEnable) == bEnable)
        return;

    configParser_SetConfigInt(cfg::LockEnable, bEnable);
    if (!bEnable)
        LockKeyPad(false);
    KvaMsgHandler_NotifyApp(false, KEYGUARD_NOTIFY_ENABLE_CHANGED, bEnable, 0);
}

void CKeyGuardManager::LockKeyPad(bool bLock)
{
    if ((bLock && !m_bEnable) || bLock == m_bKeyPadLock)
        return;

    m_bKeyPadLock = bLock;
    KvaMsgHandler_NotifyApp(false, KEYGUARD_NOTIFY_LOCK_CHANGED, bLock, 0);
}

void CKeyGuardManager::SetKeyGuardType(KEY_GUARD_TYPE eType)
{
    if (std::exchange(m_eKeyGuardType, eType) != eType)
        configParser_SetConfigInt(cfg::PhoneLock, eType);
}

void CKeyGuardManager::SetAutoLockTime(int nSeconds)
{
    if (std::exchange(m_nAutoLockTime, nSeconds) != nSeconds && m_bEnable)
        KvaMsgHandler_NotifyApp(false, KEYGUARD_NOTIFY_AUTO_LOCK_TIME_CHANGED, 0, 0);
}

void CKeyGuardManager::ReloadConfig()
{
    SetKeyGuardType(static_cast<KEY_GUARD_TYPE>(configParser_GetConfigInt(cfg::PhoneLock)));
    EnableKeyGuard(configParser_GetConfigInt(cfg::LockEnable) != 0);
    SetAutoLockTime(configParser_GetConfigInt(cfg::LockTimeout));
}

bool CKeyGuardManager::IsEnableModuld(KEY_GUARD_MODULE eModule, void* pPage) const
{
    if (!m_bKeyPadLock || IsAllowedWhileLocked(m_eKeyGuardType, eModule, static_cast<const std::string*>(pPage)))
        return true;

    if (m_pfnCheckUnlockPsw != nullptr)
        m_pfnCheckUnlockPsw();
    return false;
}

bool CKeyGuardManager::IsEmergencyNumber(const std::string& strNumber) const
{
    std::list<std::string> listNumbers;
    CommonAPI_ParseStringBySeparator(configParser_GetConfigString(cfg::EmergencyNumberList), ',', listNumbers);
    if (std::count(listNumbers.begin(), listNumbers.end(), strNumber) != 0)
        return true;

    if (m_pfnPopupEmergencyNumNote != nullptr)
        m_pfnPopupEmergencyNumNote("Not Emergency Number!");
    return false;
}

bool CKeyGuardManager::ProcessMsg(msgObject& msg) const
{
    return m_bKeyPadLock && m_eKeyGuardType == KGT_ALL_KEYS && msg.message == PHONE_MSG_MAKE_CALL &&
           m_pfnCheckUnlockPsw != nullptr && m_pfnCheckUnlockPsw();
}
