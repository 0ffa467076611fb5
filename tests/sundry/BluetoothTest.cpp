#include "SundryFixture.h"

#include <bluelink/RadioSimulator.h>
#include <kva/Messaging.h>
#include <kva/Thread.h>
#include <paramdb/ConfigParser.h>
#include <protocol/PhoneKeys.h>
#include <protocol/SystemMessages.h>
#include <sundry/Bluetooth.h>

using namespace testing;
using RadioSimulator::Fault;

namespace
{

constexpr char THREAD_NAME[] = "bluetooththread";
constexpr char DEVICE_FILE[] = "/config/data/bluetoothconfig.xml";
constexpr int PERIOD_MS = 5000;

constexpr char A[] = "02:00:00:00:00:0A";
constexpr char B[] = "02:00:00:00:00:0B";
constexpr char C[] = "02:00:00:00:00:0C";

class Bluetooth : public SundryFixture
{
protected:
    ~Bluetooth() override
    {
        chProcessLocal& process = uCSystemShareHelpergetGlobalObject();
        process.ShutdownLocalThread(process.GetLocalThreadByName(THREAD_NAME));
    }

    static void PutHeadset(const char* pszMac, bool bPaired)
    {
        RadioSimulator::Device device;
        device.strAddress = pszMac;
        device.strName = std::string("Headset ") + pszMac[16];
        device.bPaired = bPaired;
        RadioSimulator::PutDevice(device);
    }

    void Start(bool bSwitchedOn)
    {
        configParser_SetConfigInt(cfg::BluetoothSwitch, bSwitchedOn);
        Bluetooth_Init();
        Settle();
        Wait();
    }

    /// A request can lead to an event, and that to further ones; each round lets the thread catch up by one.
    void Settle()
    {
        for (int nRound = 0; nRound < 6; ++nRound)
            ASSERT_EQ(msgSendMsgToThread(msgGetThreadByName(THREAD_NAME), TM_IDLE, 0, 0), 500);
        Pump();
    }

    void Wait(int nPeriods = 1)
    {
        for (int n = 0; n < nPeriods; ++n)
        {
            Settle();
            Advance(PERIOD_MS);
        }
        Settle();
    }

    std::vector<std::string> Listed(bool (*pGetList)(std::list<DeviceInfo>&) = Bluetooth_GetDeviceList)
    {
        Settle();
        std::list<DeviceInfo> devices;
        pGetList(devices);
        std::vector<std::string> addresses;
        for (const DeviceInfo& device : devices)
            addresses.emplace_back(device.szMac);
        return addresses;
    }

    BT_STATE StateOf(const char* pszMac)
    {
        Settle();
        DeviceInfo info;
        EXPECT_TRUE(Bluetooth_GetBluetoothInfoByMac(pszMac, info));
        return info.eState;
    }

    msgObject Last(unsigned uMessage)
    {
        Settle();
        return Notifications().Last(uMessage);
    }

    bool Shows(int nStatus)
    {
        Settle();
        return CommonUnits_GetPopupStatus(nStatus) != POPUP_NOT_LISTED;
    }
};

TEST_F(Bluetooth, PairsConnectsAndRemembersAHeadset)
{
    PutHeadset(A, false);
    RadioSimulator::PutDevice({.strAddress = B, .strName = "Laptop", .nType = BT_DEVICE_COMPUTER});
    RadioSimulator::PutDevice({.strAddress = C, .strName = "Mystery", .nType = BT_DEVICE_UNKNOWN});
    Start(false);
    EXPECT_FALSE(Shows(PS_BLUETOOTH_ON));
    Bluetooth_SetEnable(true);
    EXPECT_TRUE(Shows(PS_BLUETOOTH_ON));

    Bluetooth_StartScanDevice();
    Bluetooth_ConnectDevice(A);
    EXPECT_THAT(Listed(Bluetooth_GetScanedDeviceList), ElementsAre(A, C));
    EXPECT_EQ(Bluetooth_GetDeviceState(), DEVICE_STATE_SCANNING);
    EXPECT_EQ(Notifications().Count(BT_NOTIFY_OPERATION_RESULT), 0U);
    Wait();
    EXPECT_THAT(Last(BT_NOTIFY_OPERATION_RESULT), IsMessage(BT_NOTIFY_OPERATION_RESULT, BT_RESULT_LIST_CHANGED, 1));
    EXPECT_THAT(Listed(), ElementsAre(A));

    Bluetooth_ConnectDevice(A);
    EXPECT_EQ(StateOf(A), BT_STATE_PAIRING);
    Bluetooth_AnswerPin(A, "9999");
    EXPECT_EQ(StateOf(A), BT_STATE_INIT);
    Bluetooth_ConnectDevice(A);
    Settle();
    EXPECT_EQ(Notifications().Count(BT_NOTIFY_PIN_REQUEST), 2U);
    Bluetooth_AnswerPin(A, "0000");
    EXPECT_TRUE(Shows(PS_BLUETOOTH_CONNECTED));
    EXPECT_EQ(Last(BT_NOTIFY_HEADSET_STATE).wParam, 1U);
    EXPECT_FALSE(Log().Contains("9999"));

    Bluetooth_SetEnable(false);
    Wait(2);
    EXPECT_FALSE(Shows(PS_BLUETOOTH_CONNECTED));
    EXPECT_EQ(Last(BT_NOTIFY_HEADSET_STATE).wParam, 0U);
    EXPECT_EQ(configParser_GetConfigInt(cfg::BluetoothSwitch), 0);
    EXPECT_THAT(Root().Read(DEVICE_FILE),
                AllOf(StartsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"),
                      HasSubstr(R"(<device mac="02:00:00:00:00:0A" name="Headset A" autoconnect="1")")));
}

TEST_F(Bluetooth, TheHeadsetFollowsTheCallAndItsButtonsActOnIt)
{
    PutHeadset(A, true);
    Start(true);
    Wait();
    ASSERT_TRUE(Bluetooth_IsConnected());

    Bluetooth_CallIn("200");
    Bluetooth_HSPlayRing();
    Settle();
    EXPECT_THAT(RadioSimulator::GetHeadset(), FieldsAre(A, true, "in 200"));

    for (const BT_EVENT eButton : {BT_PF_HS_CALL_REDIAL, BT_PF_HS_CALL_TERMINATED, BT_PF_HS_CALL_ANSWER})
        RadioSimulator::Report(eButton, A);
    EXPECT_THAT(Last(PHONE_MSG_EXP_KEY), IsMessage(PHONE_MSG_EXP_KEY, PHONE_KEY_WIRELESS_OPEN, 0));
    EXPECT_EQ(Notifications().Count(PHONE_MSG_REDIAL), 1U);
    EXPECT_EQ(Notifications().Count(PHONE_MSG_EXIT_FOCUSED_SESSION), 1U);
}

TEST_F(Bluetooth, AskingForTheConnectedHeadsetAnnouncesItAgain)
{
    PutHeadset(A, true);
    Start(true);
    Wait();
    ASSERT_TRUE(Bluetooth_IsConnected());

    Notifications().Clear();
    Bluetooth_ConnectDevice(A);
    EXPECT_THAT(Last(BT_NOTIFY_HEADSET_STATE), IsMessage(BT_NOTIFY_HEADSET_STATE, 1));
    EXPECT_THAT(Last(BT_NOTIFY_OPERATION_RESULT), IsMessage(BT_NOTIFY_OPERATION_RESULT, BT_RESULT_LIST_CHANGED, 1));
    EXPECT_TRUE(Shows(PS_BLUETOOTH_CONNECTED));
}

TEST_F(Bluetooth, SwitchingOffWithoutAHeadsetStillEndsTheHeadsetAudio)
{
    Start(true);
    ASSERT_TRUE(Shows(PS_BLUETOOTH_ON));
    Notifications().Clear();
    Bluetooth_SetEnable(false);
    EXPECT_THAT(Last(BT_NOTIFY_HEADSET_STATE), IsMessage(BT_NOTIFY_HEADSET_STATE, 0));
    EXPECT_FALSE(Shows(PS_BLUETOOTH_ON));
    EXPECT_EQ(Bluetooth_GetDeviceState(), DEVICE_STATE_OFF);
}

TEST_F(Bluetooth, AutoConnectTakesTurnsAndComesBackAfterALostLink)
{
    for (const char* pszMac : {A, B, C})
        PutHeadset(pszMac, true);
    Start(true);
    Bluetooth_SetAutoConnect(A, false);
    Bluetooth_SetAutoConnect(C, false);
    Wait();
    EXPECT_FALSE(Bluetooth_IsConnected());
    Wait();
    EXPECT_EQ(StateOf(B), BT_STATE_CONNECTED);

    RadioSimulator::Report(BT_PF_HS_DISCONNECTED, B);
    EXPECT_TRUE(Shows(PS_BLUETOOTH_ON));
    EXPECT_EQ(Last(BT_NOTIFY_HEADSET_STATE).wParam, 0U);
    Wait(2);
    EXPECT_EQ(StateOf(B), BT_STATE_CONNECTED);

    RadioSimulator::PlugAdapter(false);
    EXPECT_FALSE(Shows(PS_BLUETOOTH_CONNECTED));
    RadioSimulator::PlugAdapter(true);
    Wait(2);
    EXPECT_EQ(StateOf(B), BT_STATE_CONNECTED);
}

TEST_F(Bluetooth, OneHeadsetIsConnectedAtATimeAndTheNewestRequestWins)
{
    PutHeadset(A, false);
    PutHeadset(B, true);
    PutHeadset(C, true);
    Start(true);
    Bluetooth_StartScanDevice();
    Settle();
    Bluetooth_StopScanDevice();
    for (const char* pszMac : {A, B, C})
        Bluetooth_ConnectDevice(pszMac);
    Settle();
    Bluetooth_AnswerPin(A, "0000");
    EXPECT_EQ(StateOf(C), BT_STATE_CONNECTED);
    EXPECT_EQ(StateOf(B), BT_STATE_PAIRED);
    EXPECT_EQ(StateOf(A), BT_STATE_DISCONNECT);

    RadioSimulator::SetFault(Fault::Disconnect);
    Bluetooth_ConnectDevice(B);
    EXPECT_THAT(Last(BT_NOTIFY_OPERATION_RESULT), IsMessage(BT_NOTIFY_OPERATION_RESULT, BT_RESULT_CONNECT_FAILED, 0));
    EXPECT_EQ(StateOf(C), BT_STATE_CONNECTED);
}

TEST_F(Bluetooth, AScanThatCannotBeStoppedDoesNotBlockAutoConnect)
{
    PutHeadset(A, true);
    Start(true);
    RadioSimulator::SetFault(Fault::StopScan);
    Bluetooth_StartScanDevice();
    Wait(2);
    EXPECT_EQ(Bluetooth_GetDeviceState(), DEVICE_STATE_READY);
    EXPECT_TRUE(Bluetooth_IsConnected());
}

TEST_F(Bluetooth, TheUsersOrderSurvivesSwitchingAndReplugging)
{
    for (const char* pszMac : {A, B, C})
        PutHeadset(pszMac, true);
    Start(false);
    Bluetooth_AdjustDevicePos(C, true);
    Bluetooth_AdjustDevicePos(A, false);
    Bluetooth_AdjustDevicePos(B, false);
    Bluetooth_AdjustDevicePos(C, true);
    Wait();
    ASSERT_THAT(Listed(), ElementsAre(C, A, B));

    Bluetooth_SetEnable(true);
    EXPECT_THAT(Listed(), ElementsAre(C, A, B));

    RadioSimulator::PlugAdapter(false);
    Bluetooth_StartScanDevice();
    EXPECT_THAT(Last(BT_NOTIFY_OPERATION_RESULT), IsMessage(BT_NOTIFY_OPERATION_RESULT, BT_RESULT_NO_ADAPTER, 0));
    RadioSimulator::PlugAdapter(true);
    EXPECT_THAT(Listed(), ElementsAre(C, A, B));

    Bluetooth_DeleteDevice(A);
    Bluetooth_SetEnable(false);
    Bluetooth_SetEnable(true);
    EXPECT_THAT(Listed(), ElementsAre(C, B));
    Bluetooth_DeleteDevice(nullptr);
    EXPECT_THAT(Listed(), IsEmpty());
    // An empty list is never written, since the list is empty while Bluetooth is off as well.
    Wait(2);
    EXPECT_THAT(Root().Read(DEVICE_FILE), AllOf(HasSubstr(C), HasSubstr(B)));
}

TEST_F(Bluetooth, OnlyACompleteListFromTheStackDropsStoredDevices)
{
    PutHeadset(A, true);
    PutHeadset(B, true);
    Root().Write(DEVICE_FILE, std::string("<bluetooth><device mac='") + B + "' autoconnect='0'/><device mac='" + C +
                                  "-overlong'/><device/></bluetooth>");
    RadioSimulator::SetFault(Fault::ListPastFirstDevice);
    Start(false);
    Wait();
    EXPECT_THAT(Listed(), ElementsAre(B, C, A));
    EXPECT_THAT(Root().Read(DEVICE_FILE), AllOf(HasSubstr(A), HasSubstr(B), HasSubstr(C)));

    RadioSimulator::SetFault(Fault::None);
    Bluetooth_SetEnable(true);
    Wait();
    EXPECT_THAT(Listed(), ElementsAre(B, A));
    EXPECT_THAT(Root().Read(DEVICE_FILE), AllOf(HasSubstr(R"(name="Headset B" autoconnect="0")"), Not(HasSubstr(C))));
}

TEST_F(Bluetooth, ShortForeignAndUnaskedForEventsHaveNoEffect)
{
    constexpr unsigned STACK_EVENT = 0xA55;
    constexpr unsigned ANSWER_PIN = 0xA5D;
    PutHeadset(A, true);
    Start(false);
    const msgThreadHandle thread = msgGetThreadByName(THREAD_NAME);

    BT_MSG event{};
    event.event = BT_ADAPTER_REMOVED;
    msgPostMsgToThreadEx(thread, STACK_EVENT, 0, 0, sizeof(event) - 1, &event);
    event.event = BT_PF_HS_CALL_REDIAL;
    msgPostMsgToThreadEx(thread, STACK_EVENT, 0, 0, sizeof(event), &event);
    msgPostMsgToThreadEx(thread, ANSWER_PIN, 0, 0, sizeof(A) - 1, A);
    EXPECT_EQ(StateOf(A), BT_STATE_PAIRED);
    EXPECT_EQ(Bluetooth_GetDeviceState(), DEVICE_STATE_READY);
    EXPECT_EQ(Notifications().Count(PHONE_MSG_REDIAL), 0U);

    RadioSimulator::Report(BT_REQ_PIN, A);
    EXPECT_EQ(StateOf(A), BT_STATE_INIT);
    EXPECT_EQ(Notifications().Count(BT_NOTIFY_PIN_REQUEST), 0U);
}

} // namespace
