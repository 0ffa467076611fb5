#pragma once

#include <prefs/PageController.h>

/// Notifications with the new value in lParam.
inline constexpr unsigned SETTING_NOTIFY_CALL_WAITING = 911;
inline constexpr unsigned SETTING_NOTIFY_CALL_WAITING_TONE = 912;

struct CallWaitingData
{
    bool m_bOn = false;
    bool m_bPlayTone = false;
    std::string m_strOnCode;
    std::string m_strOffCode;

    void Reset() { *this = {}; }
    bool operator==(const CallWaitingData&) const = default;
};

namespace NS_SETTING
{

class CCallWaitingModel;

class CCallWaitingController : public CPageController<CCallWaitingController, CCallWaitingModel>
{
public:
    bool GetCallWaitingData(CallWaitingData* pData) const;
    /// A new switch or code is posted to the GUI thread as ST_CALL_WAITING, which has the code sent to the server.
    void SetCallWaitingData(const CallWaitingData& data);
};

extern template class CPageController<CCallWaitingController, CCallWaitingModel>;

} // namespace NS_SETTING
