// The headsets. Every request is answered later, by a notification that reloads the list.

#include "SettingsPages.h"

#include <sundry/Bluetooth.h>

#include <algorithm>

namespace
{

constexpr int MAX_PIN_LENGTH = 16;

/// The known headsets, then the others that the last scan found.
std::list<DeviceInfo> Headsets()
{
    std::list<DeviceInfo> listAll;
    std::list<DeviceInfo> listFound;
    if (!Bluetooth_IsEnable())
        return listAll;

    Bluetooth_GetDeviceList(listAll);
    Bluetooth_GetScanedDeviceList(listFound);
    for (const DeviceInfo& found : listFound)
    {
        const auto isSame = [&](const DeviceInfo& known) { return std::string_view(known.szMac) == found.szMac; };
        if (std::none_of(listAll.begin(), listAll.end(), isSame))
            listAll.push_back(found);
    }
    return listAll;
}

const char* HeadsetStateName(BT_STATE eState)
{
    switch (eState)
    {
    case BT_STATE_INIT:
        return "New";
    case BT_STATE_PAIRING:
    case BT_STATE_ANSWER_PIN:
        return "Pairing";
    case BT_STATE_CONNECTING:
        return "Connecting";
    case BT_STATE_CONNECTED:
        return "Connected";
    default:
        return "Paired";
    }
}

/// The first row is the switch. A headset's row has its address as its id.
std::vector<ListRow> BluetoothRows(const std::string&)
{
    const bool bScanning = Bluetooth_GetDeviceState() == DEVICE_STATE_SCANNING;
    std::vector<ListRow> vecRows = {{.strText = Pages_Translate("Bluetooth"),
                                     .strDetail = Pages_Translate(!Bluetooth_IsEnable() ? "Off"
                                                                  : bScanning           ? "Scanning..."
                                                                                        : "On")}};
    for (const DeviceInfo& headset : Headsets())
        vecRows.push_back({.strText = headset.strName.empty() ? headset.szMac : headset.strName,
                           .strDetail = Pages_Translate(HeadsetStateName(headset.eState)),
                           .strId = headset.szMac});
    return vecRows;
}

void ToggleRow(CListPage&, const ListRow& row)
{
    DeviceInfo headset;
    if (row.strId.empty())
        Bluetooth_SetEnable(!Bluetooth_IsEnable());
    else if (Bluetooth_GetBluetoothInfoByMac(row.strId.c_str(), headset) && headset.eState == BT_STATE_CONNECTED)
        Bluetooth_DisconnectDevice(row.strId.c_str());
    else
        Bluetooth_ConnectDevice(row.strId.c_str());
}

void ForgetHeadset(CListPage&, const ListRow& row)
{
    Pages_Confirm("Delete this headset?", [strMac = row.strId] { Bluetooth_DeleteDevice(strMac.c_str()); });
}

void AskForPin(msgObject&)
{
    const std::list<DeviceInfo> listHeadsets = Headsets();
    const auto itHeadset = std::ranges::find(listHeadsets, BT_STATE_PAIRING, &DeviceInfo::eState);
    if (itHeadset == listHeadsets.end())
        return;

    // However the form closes, the headset gets an answer; without a PIN that is a refusal.
    const auto pPin = std::make_shared<std::string>();
    CFormPage& form = Pages_OpenForm({
        .strTitle = itHeadset->strName,
        .fnFields =
            [] {
                return std::vector{
                    PasswordField("pin", "PIN", "", EDIT_TYPE_PHONE_NUMBER).Required().MaxLength(MAX_PIN_LENGTH)};
            },
        .fnSave =
            [pPin](CFormPage& page) {
                *pPin = page.Text("pin");
                return true;
            },
        .strSaveLabel = "Pair",
    });
    form.OnClose([pPin, headset = *itHeadset] { Bluetooth_AnswerPin(headset.szMac, pPin->c_str()); });
}

void ReportFailure(msgObject& msg)
{
    if (msg.SignedWParam() == BT_RESULT_CONNECT_FAILED)
        Pages_ShowNote("Cannot connect");
    else if (msg.SignedWParam() == BT_RESULT_DISCONNECT_FAILED)
        Pages_ShowNote("Cannot disconnect");
    else if (msg.SignedWParam() == BT_RESULT_NO_ADAPTER)
        Pages_ShowNote("No Bluetooth adapter");
}

bool OpenBluetooth(const SubMenuData&)
{
    CListPage& page = Pages_OpenList({
        .strTitle = "Bluetooth",
        .fnRows = BluetoothRows,
        .cmdOpen = {"Switch", ToggleRow},
        .vecKeys = {{"Scan", [](CListPage&, const ListRow&) { Bluetooth_StartScanDevice(); }, false,
                     [](const ListRow&) { return Bluetooth_IsEnable(); }},
                    {"Delete", ForgetHeadset, true, [](const ListRow& row) { return !row.strId.empty(); }}},
    });
    page.ReloadOn(BT_NOTIFY_HEADSET_STATE);
    page.ReloadOn(BT_NOTIFY_OPERATION_RESULT);
    page.Listen(BT_NOTIFY_OPERATION_RESULT, ReportFailure);
    page.Listen(BT_NOTIFY_PIN_REQUEST, AskForPin);
    return true;
}

} // namespace

void RegisterBluetoothPage()
{
    Pages_Register("bluetooth", OpenBluetooth);
}
