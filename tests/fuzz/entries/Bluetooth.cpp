// What the Bluetooth stack reports about the headsets around the phone, and the PIN that the user answers with.

#include "EntryPoint.h"

#include "bluetooth/BluetoothMessages.h"

#include <bluelink/RadioSimulator.h>
#include <kva/Messaging.h>
#include <paramdb/ConfigParser.h>
#include <sundry/Bluetooth.h>

namespace
{

constexpr char HEADSET[] = "02:00:00:00:00:0A";
constexpr char NEW_HEADSET[] = "02:00:00:00:00:0B";

/// The thread looks for the adapter a while after it starts. Then each request can lead to events and those to
/// further ones; each round lets the thread catch up by one.
void LetTheRadioSettle(FuzzPhone& phone)
{
    constexpr int ROUNDS = 6;
    constexpr int ANSWERED = 500;
    constexpr int ADAPTER_LOOKED_FOR_MS = 5000;
    phone.Advance(ADAPTER_LOOKED_FOR_MS);
    for (int nRound = 0; nRound < ROUNDS; ++nRound)
        EXPECT_EQ(msgSendMsgToThread(msgGetThreadByName(BLUETOOTH_THREAD_NAME), TM_IDLE, 0, 0), ANSWERED);
    phone.Pump();
}

/// One headset that is paired, and one that is not.
void PutTwoHeadsets(FuzzPhone&)
{
    configParser_SetConfigInt(cfg::BluetoothSwitch, 1);
    RadioSimulator::PutDevice({.strAddress = HEADSET, .strName = "Desk", .bPaired = true});
    RadioSimulator::PutDevice({.strAddress = NEW_HEADSET, .strName = "New", .bKnown = true});
}

/// Each event is a byte, which picks the kind, and a line with the address that the device gives.
void FeedStackEvents(FuzzPhone& phone, const std::string& strInput)
{
    constexpr BT_EVENT EVENTS[] = {
        BT_ADAPTER_ADDED,
        BT_ADAPTER_REMOVED,
        BT_FOUND_DEV,
        BT_CREATE_DEV,
        BT_REQ_PIN,
        BT_PIN_CONFIRM,
        BT_PAIR_CANCEL,
        BT_AUTHORIZE,
        BT_DEV_DISCONNECT_REQUESTED,
        BT_DEV_PROPERTY_CHANGED,
        BT_FOUND_DEV_DISAPPEARED,
        BT_DEV_PAIR_CHANGED,
        BT_PF_HS_DISCONNECTED,
        BT_PF_HS_ANSWER_REQUEST,
        BT_PF_HS_CALL_TERMINATED,
        BT_PF_HS_SPK_GAIN,
        BT_PF_HS_MIC_GAIN,
        BT_PF_HS_CONNECTED,
        BT_PF_HS_CALL_REDIAL,
        BT_PF_HS_CALL_ANSWER,
    };
    constexpr int MAX_EVENTS = 16;
    InputReader input(strInput);
    LetTheRadioSettle(phone);
    for (int nEvent = 0; nEvent < MAX_EVENTS && !input.AtEnd(); ++nEvent)
    {
        const BT_EVENT eEvent = EVENTS[input.Byte() % std::size(EVENTS)];
        RadioSimulator::Report(eEvent, input.Line());
    }
    LetTheRadioSettle(phone);
    Bluetooth_ConnectDevice(HEADSET);
    LetTheRadioSettle(phone);
}

/// The new headset asks for a PIN as the user pairs it, and the answer comes as the screens send it: address,
/// separator and PIN, without end.
void FeedPinAnswer(FuzzPhone& phone, const std::string& strInput)
{
    LetTheRadioSettle(phone);
    Bluetooth_ConnectDevice(NEW_HEADSET);
    LetTheRadioSettle(phone);
    msgPostMsgToThreadEx(msgGetThreadByName(BLUETOOTH_THREAD_NAME), BT_REQ_ANSWER_PIN, 0, 0,
                         static_cast<int>(strInput.size()), strInput.data());
    LetTheRadioSettle(phone);
}

const EntryPoints BLUETOOTH_ENTRIES = {
    {"bluetooth_stack_events", FeedStackEvents, PutTwoHeadsets},
    {"bluetooth_pin_answer", FeedPinAnswer, PutTwoHeadsets},
};

} // namespace
