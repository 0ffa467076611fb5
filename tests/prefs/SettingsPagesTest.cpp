#include "SettingsFixture.h"

#include <audiopath/RingFile.h>
#include <baseview/BaseUI.h>
#include <bluelink/RadioSimulator.h>
#include <board/BoardSimulator.h>
#include <firstboot/ZeroApi.h>
#include <passfile/FilePassword.h>
#include <sundry/Bluetooth.h>

SPY_ON(void, zero_EnterNextStage, (const std::string& strPage, const std::string& strAction), (strPage, strAction))

namespace
{

class SettingsPages : public SettingsFixture
{
protected:
    void OpenPage(const std::string& strName)
    {
        ASSERT_TRUE(BaseUI_CreateSubPage("OpenSubPage(" + strName + ')', 0)) << strName;
        Pump();
    }

    void Type(const std::string& strRow, const std::string& strText)
    {
        MoveTo(strRow);
        Enter(strText);
    }
};

TEST_F(SettingsPages, EveryFormAcceptsTheFactorysOwnValues)
{
    const std::string strIdle = TopDialog();
    for (const char* pszPage : {"account_1",
                                "call_forward_always_forward",
                                "call_forward_busy_forward",
                                "call_forward_no_answer_forward",
                                "call_forward_option",
                                "dnd",
                                "call_waiting",
                                "intercom",
                                "auto_answer_line_6",
                                "anonymous_call_line_1",
                                "line_key_item_1",
                                "call_feature_general",
                                "call_completion",
                                "auto_redial",
                                "hotline",
                                "language",
                                "time_zone",
                                "time_manual",
                                "time_format",
                                "time_dhcp",
                                "backlight",
                                "screen_saver",
                                "idle_shortcuts",
                                "contrast",
                                "volume",
                                "key_tone",
                                "network_ip_mode",
                                "network_wan_ipv4",
                                "network_wan_ipv6",
                                "network_pc_port",
                                "network_vlan",
                                "network_802_1x",
                                "network_vpn",
                                "network_web_server",
                                "auto_provision",
                                "set_aes_key",
                                "phone_lock",
                                "ip_camera_setting_4",
                                "video_line_1",
                                "video_tv",
                                "set_voice_mail"})
    {
        OpenPage(pszPage);
        Shot(pszPage);
        PressSoftKey("Save");
        ASSERT_EQ(BoxText(), "") << pszPage;
        ASSERT_EQ(TopDialog(), strIdle) << pszPage;
    }
}

TEST_F(SettingsPages, ListsShowTheirControllersData)
{
    const std::pair<const char*, const char*> cases[] = {
        {"status_general", "1.0.0.1"},
        {"status_network", "DHCP"},
        {"status_phone", "1.0.0.1"},
        {"status_accounts", "Registered"},
        {"dnd_custom", "Off"},
        {"call_forward_for_custom", "100"},
        {"line_keys", "Line"},
        {"wallpaper", "Forest"},
        {"ring_tone", "Ring2"},
        {"photos", "No photos"},
        {"usb_files", "No files"},
        {"expand_keys", "No keys"},
        {"theme", "NaltoImage"},
        {"view_voice_mail", "0 new, 0 old"},
        {"default_account", "100@pbx.example"},
    };
    for (const auto& [pszPage, pszText] : cases)
    {
        OpenPage(pszPage);
        Shot(pszPage);
        EXPECT_THAT(Texts(), Contains(pszText)) << pszPage;
        PressSoftKey("Back");
    }

    OpenPage("ring_tone");
    Open("Ring3");
    EXPECT_THAT(GetConfiguredRingFile(), EndsWith("/Ring3.wav"));
}

TEST_F(SettingsPages, AForwardNeedsItsTargetAndThenDivertsCalls)
{
    OpenPage("call_forward_always_forward");
    Choose("Enabled");
    PressSoftKey("Save");
    EXPECT_NE(BoxText(), "");
    Advance(5000);

    Type("Forward To", "300");
    PressSoftKey("Save");
    Ring(77);
    EXPECT_THAT(Sip().Last(SIP_REQ_FORWARD).ExtraText(), HasSubstr("300"));
}

TEST_F(SettingsPages, ANetworkChangeIsCheckedAndOffersAReboot)
{
    OpenPage("network_vlan");
    Choose("Enabled");
    Type("WAN VLAN ID", "4095");
    PressSoftKey("Save");
    EXPECT_EQ(BoxText(), "WAN VLAN ID: 1 - 4094");
    EXPECT_EQ(configParser_GetConfigInt(cfg::VlanWanSwitch), 0);
    Advance(5000);

    Enter("12");
    PressSoftKey("Save");
    EXPECT_EQ(configParser_GetConfigInt(cfg::VlanWanVid), 12);
    Press(PHONE_KEY_OK);
    EXPECT_EQ(BoardSimulator::GetOutputs().nRebootRequests, 1);
}

TEST_F(SettingsPages, TheLockNeedsAPinAndChangesOnlyWithIt)
{
    OpenPage("phone_lock");
    Choose("Enabled");
    PressSoftKey("Save");
    EXPECT_EQ(BoxText(), "The lock needs a PIN");
    Advance(5000);
    Type("New PIN", "4711");
    ClearRecords();
    PressSoftKey("Save");
    EXPECT_THAT(ConfigChanges(), ElementsAre(IsChange(ST_KEY_LOCK, 0)));

    OpenPage("phone_lock");
    Type("New PIN", "1");
    PressSoftKey("Save");
    EXPECT_EQ(BoxText(), "Wrong PIN");
    EXPECT_EQ(configParser_GetConfigString(cfg::UnlockPIN), "4711");
}

TEST_F(SettingsPages, ANewPasswordHasToBeTypedTwice)
{
    filePassword file(WEB_PASSWORD_FILE);
    ASSERT_TRUE(file.SetUserPassword("admin", "one") && file.SaveToFile(WEB_PASSWORD_FILE));
    OpenPage("set_password");
    Type("Old Password", "one");
    Type("New Password", "two");
    PressSoftKey("Save");
    EXPECT_EQ(BoxText(), "The passwords differ");
    Advance(5000);

    Enter("two");
    PressSoftKey("Save");
    EXPECT_TRUE(filePassword(WEB_PASSWORD_FILE).IsRightUserPassword("admin", "two"));
}

TEST_F(SettingsPages, AFactoryResetNeedsAYes)
{
    OpenPage("reset_factory");
    for (const int iAnswer : {PHONE_KEY_CANCEL, PHONE_KEY_OK})
    {
        EXPECT_EQ(Notifications().Count(BROAD_MSG_FACTORY_RESET), 0u);
        PressSoftKey("Reset");
        Press(iAnswer);
    }
    EXPECT_THAT(Notifications().Of(BROAD_MSG_FACTORY_RESET), ElementsAre(IsMessage(BROAD_MSG_FACTORY_RESET, 3)));
}

TEST_F(SettingsPages, ProvisioningAsASetupStepReportsBothWaysOut)
{
    Spy::Replace("zero_EnterNextStage", [](const std::string&, const std::string&) {});
    const std::string strIdle = TopDialog();
    for (const char* pszKey : {"Back", "Next"})
    {
        BaseUI_CreateSubPage(SubMenuData("OpenSubPage(auto_provision)", PAGE_MODE_ZERO));
        Enter("http://prov.example/");
        PressSoftKey(pszKey);
        EXPECT_EQ(TopDialog(), strIdle);
    }
    EXPECT_THAT(Spy::Calls("zero_EnterNextStage"), ElementsAre(HasSubstr("back"), HasSubstr("next")));
    EXPECT_EQ(configParser_GetConfigString(cfg::AutoProvisionServerURL), "http://prov.example/");
}

TEST_F(SettingsPages, AHeadsetIsFoundPairedAndConnected)
{
    RadioSimulator::PutDevice({.strAddress = "02:00:5E:20:00:01", .strName = "Headset"});
    const auto shows = [this](const char* pszText) {
        return AdvanceUntil([=, this] { return Value(Texts(), Contains(pszText)); });
    };
    ASSERT_TRUE(AdvanceUntil([] { return Bluetooth_GetDeviceState() != DEVICE_STATE_NONE; }));
    OpenPage("bluetooth");
    Open("Bluetooth");
    ASSERT_TRUE(shows("On"));

    PressSoftKey("Scan");
    ASSERT_TRUE(shows("Headset"));
    Open("Headset");
    ASSERT_TRUE(shows("PIN"));
    Enter("0000");
    PressSoftKey("Pair");
    EXPECT_TRUE(shows("Connected"));
    Shot("bluetooth");
}

} // namespace
