/*
 * Passes the four intercom switches between a settings screen and the page's model as one record,
 * with a notification number for each switch.
 */
#pragma once

#include <prefs/PageController.h>

/// Notifications with the new value in lParam.
inline constexpr unsigned SETTING_NOTIFY_INTERCOM_ALLOWED = 1012;
inline constexpr unsigned SETTING_NOTIFY_INTERCOM_MUTE = 1013;
inline constexpr unsigned SETTING_NOTIFY_INTERCOM_TONE = 1014;
inline constexpr unsigned SETTING_NOTIFY_INTERCOM_BARGE = 1015;

struct IntercomData
{
    bool m_bAllowed = false;
    bool m_bMute = false;
    bool m_bTone = false;
    bool m_bBarge = false; ///< An intercom call may break into another.

    // Assigns the defaults above, so a new field is covered once it has its own.
    void Reset() { *this = {}; }
};

namespace NS_SETTING
{

class CIntercomModel;

class CIntercomController : public CPageController<CIntercomController, CIntercomModel>
{
public:
    bool GetIntercomData(IntercomData* pData) const;
    void SetIntercomData(const IntercomData& data);
};

// The source file that instantiates this needs the complete model, because the base's unique_ptr
// deletes it there.
extern template class CPageController<CIntercomController, CIntercomModel>;

} // namespace NS_SETTING
