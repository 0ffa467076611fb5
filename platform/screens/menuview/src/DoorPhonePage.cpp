#include "Registration.h"

#include <baseview/FormPage.h>
#include <extras/DoorPhoneController.h>

namespace
{

using NS_DOORPHONE::CDoorPhoneController;

constexpr int DOOR_PHONE_MODEL_CUSTOM = 3;

std::vector<FormField> DoorPhoneFields(const std::string& strAction)
{
    DoorPhoneData data{.nDeviceModel = DOOR_PHONE_MODEL_CUSTOM, .bSendAudio = true};
    CDoorPhoneController::GetInstance()->GetDoorPhoneDataByClickAction(&data, strAction);
    return {TextField("name", "Display Name", data.strDisplayName),
            TextField("number", "Phone Number", data.strPhoneNumber, EDIT_TYPE_PHONE_NUMBER),
            PasswordField("pin", "Unlock PIN", data.strUnlockPin, EDIT_TYPE_PHONE_NUMBER),
            IndexField("model", "Device Model", data.nDeviceModel, {"Mobotix", "2N", "Linkcom", "Custom"}),
            SwitchField("full_screen", "Full Screen", data.bFullScreen),
            SwitchField("audio", "Send Audio", data.bSendAudio),
            SwitchField("video", "Send Video", data.bSendVideo)};
}

bool SaveDoorPhone(CFormPage& form)
{
    const DoorPhoneData data{.nDeviceModel = form.Int("model"),
                             .strDisplayName = form.Text("name"),
                             .strPhoneNumber = form.Text("number"),
                             .strUnlockPin = form.Text("pin"),
                             .bFullScreen = form.Bool("full_screen"),
                             .bSendAudio = form.Bool("audio"),
                             .bSendVideo = form.Bool("video")};
    return CDoorPhoneController::GetInstance()->SetDoorPhoneDataByClickAction(data, form.GetAction()) ||
           form.Refuse("Save failed");
}

} // namespace

void RegisterDoorPhonePage()
{
    Pages_Register("door_phone_setting_*", [](const SubMenuData& request) {
        Pages_OpenForm({.fnFields = [strAction = request.m_strAction] { return DoorPhoneFields(strAction); },
                        .fnSave = SaveDoorPhone});
        return true;
    });
}
