#pragma once

#include <diversion/Forward.h>
#include <prefs/PageController.h>

struct ForwardData
{
    bool m_bEnable = false;
    std::string m_strTarget;
    std::string m_strOnCode;
    std::string m_strOffCode;
    int m_nRingTimes = -1; ///< FWD_NO_ANSWER only

    void Reset() { *this = {}; }
    bool operator==(const ForwardData&) const = default;
};

struct DndData
{
    bool m_bEnable = false;
    std::string m_strOnCode;
    std::string m_strOffCode;

    void Reset() { *this = {}; }
};

struct FWDInternationalData
{
    bool m_bEnable = false;
};

// The forward and DND pages. They do not look at the mode: the caller names an account or WHOLE_PHONE.
namespace NS_SETTING
{

inline constexpr int WHOLE_PHONE = -1;

class CCallForwardController : public CPageController<CCallForwardController>
{
public:
    /// Anything but a single kind leaves the record as it is.
    bool GetForwardDataByType(ForwardData* pData, ForwardType eType, int nAccount = WHOLE_PHONE) const;
    /// True when that changed something, which is then announced as ST_FORWARD.
    bool SetForwardDataByType(ForwardType eType, const ForwardData& data, int nAccount = WHOLE_PHONE);

    /// The two halves of the above. They announce nothing.
    bool GetPhoneForwardDataByType(ForwardData* pData, ForwardType eType) const;
    bool SetPhoneForwardDataByType(ForwardType eType, const ForwardData& data);
    bool GetCustomForwardDataByType(ForwardData* pData, ForwardType eType, int nAccount) const;
    bool SetCustomForwardDataByType(ForwardType eType, const ForwardData& data, int nAccount);

    /// FWD_ALL asks whether any kind is on.
    bool IsForwardEnable(ForwardType eType, int nAccount = WHOLE_PHONE) const;
    bool IsAlwaysForwardEnable(int nAccount = WHOLE_PHONE) const { return IsForwardEnable(FWD_ALWAYS, nAccount); }
    bool IsBusyForwardEnable(int nAccount = WHOLE_PHONE) const { return IsForwardEnable(FWD_BUSY, nAccount); }
    bool IsNoAnswerForwardEnable(int nAccount = WHOLE_PHONE) const { return IsForwardEnable(FWD_NO_ANSWER, nAccount); }
};

class CDndController : public CPageController<CDndController>
{
public:
    bool GetDndData(DndData* pData, int nAccount = WHOLE_PHONE) const;
    /// True when that changed something, which is then announced as ST_DND.
    bool SetDndData(const DndData& data, int nAccount = WHOLE_PHONE);
};

class CFWDInternationalModel;

/// Whether calls may be forwarded to international numbers.
class CFWDInternationalController : public CPageController<CFWDInternationalController, CFWDInternationalModel>
{
public:
    bool GetFWDInternationalData(FWDInternationalData* pData) const;
    void SetFWDInternationalData(const FWDInternationalData& data);
};

extern template class CPageController<CCallForwardController>;
extern template class CPageController<CDndController>;
extern template class CPageController<CFWDInternationalController, CFWDInternationalModel>;

} // namespace NS_SETTING
