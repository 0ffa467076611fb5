#include "SettingsFixture.h"

#include <contacts/ContactGeneralModel.h>
#include <contacts/ContactRemoteModel.h>
#include <extras/DoorPhoneController.h>
#include <history/CallLogModel.h>
#include <prefs/IPCameraController.h>
#include <prefs/TextMessageController.h>
#include <prefs/TextMessageData.h>

namespace
{

constexpr int DEFERRED_SAVE_MS = 5000;

struct DataFile
{
    const char* pszName;
    const char* pszPath;
    /// What the save puts into the file, so that the file is known to be the phone's work.
    const char* pszSaved;
    void (*pfnSave)(SettingsFixture& phone);
};

/// The phone's data files that open by naming their encoding.
const DataFile DATA_FILES[] = {
    {"TextMessages", "/config/data/text_message_list.xml", "hello",
     [](SettingsFixture& phone) {
         CTextMessageController::GetInstance()->AddDraftMessage({0, "hello", "1002"});
         phone.Advance(DEFERRED_SAVE_MS);
     }},
    {"IPCameras", "/config/data/ipcameradata.xml", "700",
     [](SettingsFixture&) {
         IPCameraData camera;
         camera.m_strPhoneNumber = "700";
         CIPCameraController::GetInstance()->SetIPCameraDataByClickAction(camera, "setting_1");
     }},
    {"DoorPhones", "/config/data/doorphonedata.xml", "1001",
     [](SettingsFixture&) {
         NS_DOORPHONE::CDoorPhoneController::GetInstance()->SetDoorPhoneDataByClickAction(
             {.strPhoneNumber = "1001"}, "OpenSubPage(door_phone_setting_1)");
     }},
    {"CallLog", "/config/data/call_data.xml", "200",
     [](SettingsFixture&) {
         NS_CALLLOG::CCallLogModel& log = *NS_CALLLOG::CCallLogModel::GetInstance();
         CallLogAddItemData call;
         call.eType = CALL_TYPE_DIALED;
         call.strRemoteNumber = "200";
         log.AddLog(call);
         log.SaveToFile();
     }},
    {"Contacts", "/config/data/contact_list.xml", "Ann",
     [](SettingsFixture&) {
         NS_DIRECTORY::CContactGeneralModel::GetInstance()->AddContactById(
             GROUP_ID_ALL_CONTACTS, {.m_strDisplayName = "Ann", .m_strOfficeNumber = "1001"});
     }},
    {"Groups", "/config/data/contact_group_list.xml", "Work",
     [](SettingsFixture&) {
         NS_DIRECTORY::CContactGeneralModel::GetInstance()->AddGroup({.m_strDisplayName = "Work"});
     }},
    {"ContactExport", "/config/data/contact_xported.xml", "root_contact",
     [](SettingsFixture&) {
         NS_DIRECTORY::CContactGeneralModel::GetInstance()->ExportContactAndGroup("/config/data/contact_xported.xml");
     }},
    {"RemoteSources", "/config/data/remote_phonebook_list.xml", "root_remote_phonebook",
     [](SettingsFixture&) {
         DeviceFiles::Remove("/config/data/remote_phonebook_list.xml");
         NS_DIRECTORY::CContactRemoteModel::GetInstance()->ReloadConfigure();
     }},
};

class DataFiles : public SettingsFixture, public WithParamInterface<DataFile>
{
};

TEST_P(DataFiles, ASavedFileStartsWithAnXmlDeclarationNamingUtf8)
{
    GetParam().pfnSave(*this);
    const std::string strFile = Root().Read(GetParam().pszPath);
    ASSERT_THAT(strFile, HasSubstr(GetParam().pszSaved));
    EXPECT_EQ(strFile.substr(0, strFile.find('\n')), R"(<?xml version="1.0" encoding="utf-8"?>)");
}

INSTANTIATE_TEST_SUITE_P(, DataFiles, ValuesIn(DATA_FILES),
                         [](const TestParamInfo<DataFile>& file) { return std::string(file.param.pszName); });

} // namespace
