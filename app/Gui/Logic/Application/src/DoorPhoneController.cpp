#include <extras/DoorPhoneController.h>

#include "DoorPhoneManager.h"

#include <kvamsg/KvaMsgHandler.h>
#include <logsink/Log.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

namespace NS_DOORPHONE
{
namespace
{

int OnDoorPhoneMessage(msgObject& msg)
{
    app_log(LOG_MODULE_APPLICATION, APP_LOG_INFO, "LRESULT OnDoorPhoneMessage(msgObject& refObj)\n");
    app_log(LOG_MODULE_APPLICATION, APP_LOG_INFO, "refObj.wParam = %x\n", msg.SignedWParam());
    if (msg.SignedWParam() == ST_DOOR_PHONE)
    {
        app_log(LOG_MODULE_APPLICATION, APP_LOG_INFO, "reload doorphont XML file\n");
        CDoorPhoneController::GetInstance()->ReloadConfig();
    }
    return 0;
}

} // namespace

CDoorPhoneController* CDoorPhoneController::m_pInst = nullptr;

CDoorPhoneController* CDoorPhoneController::GetInstance()
{
    if (m_pInst == nullptr)
    {
        m_pInst = new CDoorPhoneController;
        m_pInst->MyInit();
    }
    return m_pInst;
}

void CDoorPhoneController::ReleaseInstance()
{
    if (m_pInst != nullptr)
        m_pInst->MyFinal();
    delete std::exchange(m_pInst, nullptr);
}

bool CDoorPhoneController::ReloadConfig()
{
    return CDoorPhoneManager::GetInstance()->ReloadConfig();
}

bool CDoorPhoneController::GetDoorPhoneDataByClickAction(DoorPhoneData* pData, const std::string& strClickAction) const
{
    return CDoorPhoneManager::GetInstance()->GetDataByClickAction(pData, strClickAction);
}

bool CDoorPhoneController::SetDoorPhoneDataByClickAction(const DoorPhoneData& data, const std::string& strClickAction)
{
    return CDoorPhoneManager::GetInstance()->SetDataByClickAction(data, strClickAction);
}

void CDoorPhoneController::MyInit()
{
    CDoorPhoneManager::GetInstance();
    KvaMsgHandler_RegisterMsgHandle(BROAD_MSG_CONFIG_CHANGE, BROAD_MSG_CONFIG_CHANGE, OnDoorPhoneMessage);
}

void CDoorPhoneController::MyFinal()
{
    KvaMsgHandler_UnregisterMsgHandle(BROAD_MSG_CONFIG_CHANGE, BROAD_MSG_CONFIG_CHANGE, OnDoorPhoneMessage);
}

} // namespace NS_DOORPHONE
