#include <prefs/ResetAndRebootController.h>

#include "Page.h"

#include <board/Device.h>
#include <callcore/TalkLogic.h>
#include <kva/Clock.h>
#include <kva/Messaging.h>
#include <kva/Registry.h>
#include <misc/Phone.h>
#include <paramdb/ConfigFiles.h>
#include <protocol/SystemMessages.h>

namespace NS_SETTING
{
namespace
{

constexpr int DEFAULT_UNREGISTER_MS = 3;

} // namespace

class CResetAndRebootModel
{
public:
    int GetResetOption() const { return configParser_GetConfigInt(cfg::FactoryResetOption); }
    void SetResetOption(int nOption) { configParser_SetConfigInt(cfg::FactoryResetOption, nOption); }
};

bool CResetAndRebootController::RebootNow(int nKind)
{
    if (talkLogic_IsInTalk())
    {
        app_log(LOG_MODULE, APP_LOG_WARNING, "Warming : Talking now, can't reboot!\n");
        return false;
    }

    const int nUnregisterMs =
        kvaGetRegistryInt(cfg::kSystemIni, "sipServerOptions", "UnregisterOnReboot", DEFAULT_UNREGISTER_MS);
    if (nUnregisterMs > 0)
    {
        msgBroadpostThreadMsg(BROAD_MSG_GOING_TO_REBOOT, 0, 0);
        kvaSleep(nUnregisterMs);
    }
    sysreboot(nKind);
    return true;
}

bool CResetAndRebootController::ResetNow(int nOption)
{
    CommonAPI_ResetToFatory(static_cast<ResetOptionType>(nOption));
    return true;
}

bool CResetAndRebootController::GetResetData(ResetToFactoryData* pData) const
{
    if (!CanFill(pData))
        return false;

    pData->m_iResetOption = m_pModel->GetResetOption();
    return true;
}

void CResetAndRebootController::SetResetData(const ResetToFactoryData& data)
{
    if (m_pModel)
        m_pModel->SetResetOption(data.m_iResetOption);
}

template class CPageController<CResetAndRebootController, CResetAndRebootModel>;

} // namespace NS_SETTING
