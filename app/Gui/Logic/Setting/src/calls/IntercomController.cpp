#include <prefs/IntercomController.h>

#include "Page.h"

namespace NS_SETTING
{
namespace
{

struct IntercomSwitch
{
    bool IntercomData::*pField;
    const char* pszKey;
    unsigned uNotification;
};

constexpr IntercomSwitch SWITCHES[] = {
    {&IntercomData::m_bAllowed, cfg::IntercomAllowance, SETTING_NOTIFY_INTERCOM_ALLOWED},
    {&IntercomData::m_bMute, cfg::IntercomMuteSwitch, SETTING_NOTIFY_INTERCOM_MUTE},
    {&IntercomData::m_bTone, cfg::IntercomToneSwitch, SETTING_NOTIFY_INTERCOM_TONE},
    {&IntercomData::m_bBarge, cfg::IntercomBargeSwitch, SETTING_NOTIFY_INTERCOM_BARGE},
};

} // namespace

class CIntercomModel
{
public:
    void Load(IntercomData& data) const
    {
        for (const IntercomSwitch& row : SWITCHES)
            data.*row.pField = IsSwitchOn(row.pszKey);
    }

    void Store(const IntercomData& data)
    {
        for (const IntercomSwitch& row : SWITCHES)
            NotifyIfChanged(row.pszKey, data.*row.pField, row.uNotification);
    }
};

bool CIntercomController::GetIntercomData(IntercomData* pData) const
{
    if (!CanFill(pData))
        return false;

    m_pModel->Load(*pData);
    return true;
}

void CIntercomController::SetIntercomData(const IntercomData& data)
{
    if (m_pModel)
        m_pModel->Store(data);
}

template class CPageController<CIntercomController, CIntercomModel>;

} // namespace NS_SETTING
