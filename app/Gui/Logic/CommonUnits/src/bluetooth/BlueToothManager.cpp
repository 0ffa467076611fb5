#include "bluetooth/BlueToothManager.h"

#include "SundryLog.h"
#include "bluetooth/BluetoothMessages.h"

#include <kva/Messaging.h>
#include <kvamsg/KvaMsgHandler.h>
#include <paramdb/ConfigParser.h>

namespace NS_CU
{
namespace
{

constexpr int IDLE_REPLY_MS = 500;

bool IsSwitchedOnInSettings()
{
    return configParser_GetConfigInt(cfg::BluetoothSwitch) == 1;
}

void BluetoothStackCallback(const BT_MSG* pMsg)
{
    if (pMsg != nullptr)
        msgPostMsgToThreadEx(msgThreadHandle(BLUETOOTH_THREAD_NAME), BT_REQ_STACK_EVENT, 0, 0, sizeof(BT_MSG), pMsg);
}

/// Calls come and go whether or not a headset is there, so a failure is only worth a note.
void NoteFailure(int nResult, const char* pszCall)
{
    if (nResult != 0)
        CU_INFO("%s fail\n", pszCall);
}

} // namespace

CBlueToothManager& CBlueToothManager::GetInstance()
{
    static CBlueToothManager s_manager;
    return s_manager;
}

CBlueToothManager::CBlueToothManager() : chThreadLocal(BLUETOOTH_THREAD_NAME), m_bEnable(IsSwitchedOnInSettings()) {}

CBlueToothManager::~CBlueToothManager()
{
    uCSystemShareHelpergetGlobalObject().ShutdownLocalThread(this);
}

void CBlueToothManager::AfterThreadLaunched()
{
    const BT_CONFIG config{BluetoothStackCallback};
    if (bt_init(&config) != 0)
    {
        CU_ERROR("Init bluetooth error\n");
        return;
    }
    m_initTimer.SetSingleShot(TIMER_PERIOD_MS, [this] { OnStartUpTimer(); });
}

void CBlueToothManager::BeforeThreadShutdown()
{
    for (chThreadTimer* pTimer : {&m_initTimer, &m_saveTimer, &m_scanTimer, &m_autoConnectTimer})
        pTimer->KillTimer();
    m_adapter.Destroy(DEVICE_STATE_OFF);
}

int CBlueToothManager::TryThreadMessage(msgObject& msg)
{
    return OnKVAMessage(msg) ? true : chThreadLocal::TryThreadMessage(msg);
}

bool CBlueToothManager::OnKVAMessage(msgObject& msg)
{
    const bool bFlag = msg.wParam == 1;
    switch (msg.message)
    {
    case BT_REQ_STACK_EVENT:
        ProcessCallBackEvent(msg);
        break;
    case BT_REQ_RELOAD_SWITCH:
        SetEnable(IsSwitchedOnInSettings());
        break;
    case BT_REQ_ENABLE:
        SetEnable(bFlag);
        break;
    case BT_REQ_SCAN:
        bFlag ? StartScan() : StopScan();
        break;
    case BT_REQ_ANSWER_PIN:
        OnPinRequestAnswered(msg.ExtraText());
        break;
    case BT_REQ_CONNECT:
        OnConnectRequest(bFlag, msg.ExtraText());
        break;
    case BT_REQ_DELETE:
        DeleteDevices(msg.GetExtraSize() > 0 ? std::optional(msg.ExtraText()) : std::nullopt);
        break;
    case BT_REQ_SET_NAME:
        SetAdapterName(msg.ExtraText());
        break;
    case BT_REQ_MOVE:
        AdjustDevicePos(msg.ExtraText(), msg.wParam != 0);
        UpdateUI();
        break;
    case BT_REQ_AUTO_CONNECT:
        SetAutoConnect(msg.ExtraText(), msg.wParam != 0);
        break;
    case TM_IDLE:
        msg.lResult = IDLE_REPLY_MS;
        break;
    default:
        return OnHeadsetRequest(msg);
    }
    return true;
}

bool CBlueToothManager::OnHeadsetRequest(const msgObject& msg)
{
    switch (msg.message)
    {
    case BT_REQ_RING:
        if (m_adapter.Exists() && IsCurrentConnected() && bt_pf_hs_ring(msg.wParam == 1) != 0)
            CU_ERROR("Bluetooth headset %s ring error\n", msg.wParam == 1 ? "play" : "stop");
        break;
    case BT_REQ_CALL_OUT:
        if (msg.GetExtraSize() > 0)
            NoteFailure(bt_pf_hs_call_out(msg.ExtraText().c_str()), "bt_pf_hs_call_out");
        break;
    case BT_REQ_CALL_IN:
        if (msg.GetExtraSize() > 0)
            NoteFailure(bt_pf_hs_call_in(msg.ExtraText().c_str()), "bt_pf_hs_call_in");
        break;
    case BT_REQ_CALL_ANSWER:
        NoteFailure(bt_pf_hs_call_ans(), "bt_pf_hs_call_ans");
        break;
    case BT_REQ_CALL_END:
        NoteFailure(bt_pf_hs_call_end(), "bt_pf_hs_call_end");
        break;
    default:
        return false;
    }
    return true;
}

void CBlueToothManager::OnConnectRequest(bool bConnect, const std::string& strMac)
{
    if (bConnect && !ConnectDevice(strMac))
        UpdateUI(BT_RESULT_CONNECT_FAILED);
    else if (!bConnect && !DisconnectDevice(strMac))
        UpdateUI(BT_RESULT_DISCONNECT_FAILED);
}

void CBlueToothManager::OnPinRequestAnswered(const std::string& strText)
{
    if (const size_t nSeparator = strText.find(PIN_SEPARATOR); nSeparator != std::string::npos)
        AnswerPin(strText.substr(0, nSeparator), strText.substr(nSeparator + 1));
}

void CBlueToothManager::OnStartUpTimer()
{
    if (m_bEnable)
        AddStatus(PS_BLUETOOTH_ON);
    DoRealInit();
}

void CBlueToothManager::DoRealInit()
{
    m_devices.LoadConfig();
    m_adapter.Create();
    SetAdapterName(configParser_GetConfigString(cfg::BluetoothAdapterName));
    GetDeviceFromDrive();
    if (m_bEnable && !m_devices.Paired().empty())
        StartAutoConnectTimer();
}

void CBlueToothManager::SetEnable(bool bEnable)
{
    if (m_bEnable.exchange(bEnable) == bEnable)
        return;

    configParser_SetConfigInt(cfg::BluetoothSwitch, bEnable);
    m_bAllowAutoConnect = bEnable;
    if (bEnable)
    {
        StartAutoConnectTimer();
        AddStatus(PS_BLUETOOTH_ON);
        DoRealInit();
    }
    else
    {
        SwitchOff();
    }
    m_strCurrentMac.clear();
}

void CBlueToothManager::SwitchOff()
{
    m_autoConnectTimer.KillTimer();
    RemoveStatus(PS_BLUETOOTH_ON);
    DisconnectDevice(m_strCurrentMac);
    m_adapter.Destroy(DEVICE_STATE_OFF);
    m_devices.SaveListToFile();
    m_devices.Clear();
    NotifyHeadset(false);
}

void CBlueToothManager::SetAdapterName(const std::string& strName)
{
    if (!m_adapter.Exists() || strName.empty())
        return;

    configParser_SetConfigString(cfg::BluetoothAdapterName, strName);
    m_adapter.SetName(strName);
}

void CBlueToothManager::UpdateUI(OPERATION_RESULT eResult) const
{
    if (!IsInScan())
        KvaMsgHandler_NotifyApp(false, BT_NOTIFY_OPERATION_RESULT, eResult, eResult == BT_RESULT_LIST_CHANGED);
}

void CBlueToothManager::NotifyHeadset(bool bConnected)
{
    KvaMsgHandler_NotifyApp(false, BT_NOTIFY_HEADSET_STATE, bConnected, 0);
}

void CBlueToothManager::AddStatus(PHONE_STATUS_ID eStatus)
{
    KvaMsgHandler_NotifyApp(false, BT_GUI_ADD_STATUS, eStatus, 0);
}

void CBlueToothManager::RemoveStatus(PHONE_STATUS_ID eStatus)
{
    KvaMsgHandler_NotifyApp(false, BT_GUI_REMOVE_STATUS, eStatus, 0);
}

} // namespace NS_CU
