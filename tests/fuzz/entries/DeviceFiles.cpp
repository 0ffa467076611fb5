// Files that the phone reads from its own storage, which a provisioning server or a user may have written.

#include "EntryPoint.h"

#include "bluetooth/DeviceList.h"
#include "media/ContactImageManager.h"

#include <contacts/DirectoryApi.h>
#include <dimmer/Backlight.h>
#include <keypanel/DssKeyTypes.h>
#include <lamps/LedLamp.h>
#include <navtree/MenuController.h>
#include <prefs/DateAndTimeController.h>
#include <prefs/IPCameraController.h>
#include <prefs/UserModeController.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <sundry/AutoPCodePaser.h>
#include <sundry/EmergencyManager.h>
#include <sundry/MediaLists.h>
#include <sundry/PathHider.h>

namespace
{

constexpr char CONTACT_FILE[] = "/config/data/contact_list.xml";
constexpr char GROUP_FILE[] = "/config/data/contact_group_list.xml";
constexpr char LAMP_TABLE[] = "/phone/resource/device-res/ledLamp/LedLamp.xml";
constexpr char BACKLIGHT_TABLE[] = "/phone/resource/device-res/backLight/backLight.xml";
constexpr char LINE_KEY_FILE[] = "/config/data/linekey.xml";
constexpr char EXCHANGE_FILE[] = "/config/data/contact_xported.xml";
constexpr char TIME_ZONE_FILE[] = "/config/data/AutoDST.xml";
constexpr char DOOR_PHONE_FILE[] = "/config/data/doorphonedata.xml";
constexpr char SEARCH_SOURCES_FILE[] = "/config/data/super_search.xml";

/// The first byte says which of the two files is the input; the other one is left well-formed.
void FeedContactFiles(FuzzPhone& phone, const std::string& strInput)
{
    InputReader input(strInput);
    const bool bGroups = input.Byte() % 2 == 0;
    phone.Root().Write(bGroups ? GROUP_FILE : CONTACT_FILE, input.Rest());
    phone.Root().Write(
        bGroups ? CONTACT_FILE : GROUP_FILE,
        bGroups ? "<root_contact><contact display_name='Ann' office_number='1' group_id_name='2'/></root_contact>"
                : "<root_group><group id_name='2' display_name='Family'/></root_group>");
    phone.Post(BROAD_MSG_CONFIG_CHANGE, ST_CONTACT_FILES);
}

/// The first byte chooses how the file is taken in: replacing, appending or only if it fits.
void FeedContactImport(FuzzPhone& phone, const std::string& strInput)
{
    constexpr int IMPORT_WAYS[] = {0, 2, 3, 4};
    InputReader input(strInput);
    const int nWay = IMPORT_WAYS[input.Byte() % std::size(IMPORT_WAYS)];
    phone.Root().Write(EXCHANGE_FILE, input.Rest());
    phone.Send(BROAD_MSG_CONFIG_CHANGE, ST_CONTACT_EXCHANGE, nWay);
}

void FeedTimeZoneFile(FuzzPhone& phone, const std::string& strInput)
{
    phone.Root().Write(TIME_ZONE_FILE, strInput);
    phone.Post(SYS_MSG_TIME_ZONES_CHANGED);
    TimeZoneListData zones;
    NS_SETTING::CDateAndTimeController::GetInstance()->GetTimeZoneList(&zones);
}

void FeedLampTable(FuzzPhone& phone, const std::string& strInput)
{
    constexpr int LOOK_MS = 1000;
    phone.Root().Write(LAMP_TABLE, strInput);
    ledlamp::ledlamp_Init();
    for (const ledlamp::LAMP_EVENTTYPE eEvent : {ledlamp::LE_POWER_ON, ledlamp::LE_VOICE_MAIL, ledlamp::LE_MUTE})
        ledlamp::ledlamp_PostEvent(eEvent, true);
    phone.Advance(LOOK_MS);
    for (const ledlamp::LAMP_EVENTTYPE eEvent : {ledlamp::LE_VOICE_MAIL, ledlamp::LE_MUTE})
        ledlamp::ledlamp_PostEvent(eEvent, false);
}

void FeedBacklightTable(FuzzPhone& phone, const std::string& strInput)
{
    constexpr int LONGER_THAN_A_TIME_OUT_MS = 10 * 60 * 1000;
    phone.Root().Write(BACKLIGHT_TABLE, strInput);
    backlight_Init();
    backlight_RegisterEvent(BACKLIGHT_MISSED_CALL, true);
    backlight_Reset();
    phone.Advance(LONGER_THAN_A_TIME_OUT_MS);
    backlight_RegisterEvent(BACKLIGHT_MISSED_CALL, false);
}

/// The menus are read again from their files, and every item of the fuzzed one is looked up.
void FeedMenuFile(FuzzPhone& phone, const std::string& strInput)
{
    constexpr char MENU_FILE[] = "/config/menu/fuzz_list.xml";
    constexpr char MENU_ACTION[] = "OpenMenu(fuzz_list.xml)";

    phone.Root().Write(MENU_FILE, strInput);
    NS_MENU::CMenuController& menus = *NS_MENU::CMenuController::GetInstance();
    menus.MyFinal();
    menus.MyInit();
    const MenuItemListData menu = menus.GetMenuListByClickAction(MENU_ACTION);
    if (!menu.IsValid())
        return;
    for (const MenuItemData* pItem : *menu.m_pItemList)
    {
        menus.GetTitleByClickAction(pItem->m_strClickAction);
        menus.GetPriviledgeByClickAction(pItem->m_strClickAction);
        menus.GetWebItemKeyByClickAction(pItem->m_strClickAction);
    }
}

/// The first line is what the user has typed on the dial pad; the rest is the file of provisioning codes.
void FeedAutopCodeFile(FuzzPhone& phone, const std::string& strInput)
{
    constexpr char CODE_FILE[] = "/config/system/autop_code.cfg";
    InputReader input(strInput);
    const std::string strTyped = input.Line();
    phone.Root().Write(CODE_FILE, input.Rest());

    CAutoPCodePaser& codes = *GetParserInstance();
    codes.Init();
    for (size_t uLength = 0; uLength <= strTyped.size(); ++uLength)
        codes.MatchAutoPCodePrefix(strTyped.substr(0, uLength));
    codes.MatchAutopEnterCode(strTyped);
    codes.MatchAutoProvisionPrefix(strTyped);
    codes.GetMatchedAutopData();
    codes.Release();
}

/// The pictures for contacts stand for all four lists, which share their reader. The list is made anew on the file.
void FeedMediaListFile(FuzzPhone& phone, const std::string& strInput)
{
    constexpr char LIST_FILE[] = "/phone/resource/mediafile/contact_image_file_list.xml";
    phone.Root().Write(LIST_FILE, strInput);
    NS_CU::CContactImageManager::ReleaseInstance();
    ContactImageListData page;
    CommonUnits_GetContactImageList(&page);
    page.m_nIndexFrom = 1;
    page.m_nCountToGet = 2;
    CommonUnits_GetContactImageList(&page);
    CommonUnits_IsContactImageCanRemove("/phone/resource/sysdata/contact_image/a.png");
    CommonUnits_IsContactImageExist(CommonUnits_GetDefaultContactImage());
    CommonUnits_AddContactImage("/data/userdata/contact_image/new.png");
}

/// The file is read into a list as the Bluetooth thread keeps it, rearranged and written back.
void FeedBluetoothFile(FuzzPhone& phone, const std::string& strInput)
{
    constexpr char DEVICE_FILE[] = "/config/data/bluetoothconfig.xml";
    phone.Root().Write(DEVICE_FILE, strInput);
    NS_CU::CDeviceList devices;
    devices.LoadConfig();
    for (const DeviceInfo& device : devices.All())
    {
        devices.SetState(device.szMac, BT_STATE_PAIRED);
        devices.Move(device.szMac, true);
        devices.SetAutoConnect(device.szMac, false);
    }
    devices.SaveListToFile();
    devices.LoadConfig();
}

/// The directory's front page reads the file each time it is shown, in whole and by pages.
void FeedShortcutFile(FuzzPhone& phone, const std::string& strInput)
{
    constexpr char SHORTCUT_FILE[] = "/config/data/favorite_setting.xml";
    phone.Root().Write(SHORTCUT_FILE, strInput);
    DirShortcutListData page;
    Directory_GetShortcutList(&page);
    page.Reset();
    page.m_nIndexFrom = 1;
    page.m_nCountToGet = 2;
    Directory_GetShortcutList(&page);
}

/// The settings page reads the cameras as it opens, and writes them back, one of them edited, as it closes.
void FeedCameraFile(FuzzPhone& phone, const std::string& strInput)
{
    constexpr char CAMERA_FILE[] = "/config/data/ipcameradata.xml";
    constexpr int PAGE_ROWS = 4;
    phone.Root().Write(CAMERA_FILE, strInput);
    NS_SETTING::CIPCameraController::ReleaseInstance();
    NS_SETTING::CIPCameraController& cameras = *NS_SETTING::CIPCameraController::GetInstance();
    IPCameraData camera;
    for (int nRow = 0; nRow < PAGE_ROWS; ++nRow)
        cameras.GetIPCameraDataByClickAction(&camera, "setting_" + std::to_string(nRow));
    camera.m_strDisplayName = "Gate";
    cameras.SetIPCameraDataByClickAction(camera, "setting_1");
    NS_SETTING::CIPCameraController::ReleaseInstance();
}

/// The first line names an item; the rest is the file of the levels that see each item.
void FeedItemLevels(FuzzPhone& phone, const std::string& strInput)
{
    constexpr char ITEM_LEVEL_FILE[] = "/config/user/WebItemsLevel.cfg";
    InputReader input(strInput);
    const std::string strItem = input.Line();
    phone.Root().Write(ITEM_LEVEL_FILE, input.Rest());
    NS_SETTING::CUserModeController& levels = *NS_SETTING::CUserModeController::GetInstance();
    for (const std::string& strKey : {strItem, std::string("dnd"), std::string("account_1")})
    {
        levels.ShouldMenuShow(strKey);
        levels.ShouldConfigItemShow(strKey);
        levels.ISConfigReadOnly(strKey);
    }
}

void GuardItemsByLevel(FuzzPhone&)
{
    configParser_SetConfigInt(cfg::AdvancedVarEnabled, 1);
}

/// Four lines: the emergency numbers, those that pass DND, a number that is dialled or calls in, and a file name as
/// settings give it, with or without the alias of its storage area.
void FeedEmergencyAndAliasTexts(FuzzPhone&, const std::string& strInput)
{
    InputReader input(strInput);
    configParser_SetConfigString(cfg::EmergencyNumberList, input.Line());
    configParser_SetConfigString(cfg::DNDEmergencyNumberList, input.Line());
    const std::string strNumber = input.Line();
    const std::string strPath = input.Line();

    NS_CU::CEmergencyManager& emergencies = *NS_CU::CEmergencyManager::GetInstance();
    emergencies.IsEmergencyNumber(strNumber, false);
    emergencies.IsEmergencyNumber(strNumber, true);
    CommonUnits_IsIncomingEmergency(strNumber);
    for (const PHFileType eType : {PH_RING, PH_WALLPAPER, PH_PHOTO, PH_CONTACT_IMAGE})
    {
        std::string strHidden = strPath;
        CommonUnits_Real2Hide(strHidden, eType);
        std::string strReal = strPath;
        CommonUnits_Hide2Real(strReal, eType);
        CommonUnits_GetImageType(strReal);
    }
}

const EntryPoints DEVICE_FILE_ENTRIES = {
    {"contact_files", FeedContactFiles},
    {"lamp_table", FeedLampTable},
    {"backlight_table", FeedBacklightTable},
    {"menu_file", FeedMenuFile},
    {"contact_import", FeedContactImport},
    {"time_zone_file", FeedTimeZoneFile},
    {"door_phone_file", AsFile(DOOR_PHONE_FILE, ST_DOOR_PHONE)},
    {"search_sources_file", AsFile(SEARCH_SOURCES_FILE, ST_SUPERSEARCH)},
    {"key_layout_file", AsFile(LINE_KEY_FILE, ST_DSSKEY, DSSKEY_ALL_PANELS)},
    {"autop_code_file", FeedAutopCodeFile},
    {"media_list_file", FeedMediaListFile},
    {"bluetooth_file", FeedBluetoothFile},
    {"shortcut_file", FeedShortcutFile},
    {"camera_file", FeedCameraFile},
    {"item_levels_file", FeedItemLevels, GuardItemsByLevel},
    {"emergency_and_alias_texts", FeedEmergencyAndAliasTexts},
};

} // namespace
