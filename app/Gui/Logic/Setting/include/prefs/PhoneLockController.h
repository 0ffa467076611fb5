#pragma once

#include <prefs/PageController.h>

/// Notification with the stored type in lParam.
inline constexpr unsigned SETTING_NOTIFY_PHONE_LOCK_TYPE = 1517;

/// The key guard says what each covers; on this model the last two cover nothing.
enum PhoneLockType : int
{
    PHONE_LOCK_ALL_KEYS = 0,
    PHONE_LOCK_FUNCTION_KEYS = 1,
    PHONE_LOCK_MENU = 2,
    PHONE_LOCK_ANSWER_ONLY = 3,
    PHONE_LOCK_NOTHING = 4,
};

struct PhoneLockData
{
    PhoneLockType m_ePhoneLockType = PHONE_LOCK_ALL_KEYS;
};

namespace NS_SETTING
{

class CPhoneLockModel;

class CPhoneLockController : public CPageController<CPhoneLockController, CPhoneLockModel>
{
public:
    /// An unknown stored type reads as the strictest.
    bool GetPhoneLockData(PhoneLockData* pData) const;
    /// Tells only the screens; the key guard takes the type up on ST_KEY_LOCK.
    void SetPhoneLockData(const PhoneLockData& data);
};

extern template class CPageController<CPhoneLockController, CPhoneLockModel>;

} // namespace NS_SETTING
