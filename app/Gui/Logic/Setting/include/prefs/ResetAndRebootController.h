#pragma once

#include <prefs/PageController.h>

struct ResetToFactoryData
{
    int m_iResetOption = 0;
};

namespace NS_SETTING
{

class CResetAndRebootModel;

class CResetAndRebootController : public CPageController<CResetAndRebootController, CResetAndRebootModel>
{
public:
    /// Gives the SIP stack a moment to unregister first. False, and nothing happens, while a call is talking.
    bool RebootNow(int nKind);
    /// Starts the factory reset with a ResetOptionType.
    bool ResetNow(int nOption);

    bool GetResetData(ResetToFactoryData* pData) const;
    void SetResetData(const ResetToFactoryData& data);
};

extern template class CPageController<CResetAndRebootController, CResetAndRebootModel>;

} // namespace NS_SETTING
