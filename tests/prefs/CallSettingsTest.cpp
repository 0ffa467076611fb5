#include "SettingsFixture.h"

#include <lines/AccountManager.h>
#include <misc/CharField.h>
#include <prefs/AccountController.h>
#include <prefs/AdvancedCallFeatureController.h>
#include <prefs/AnonymousCallController.h>
#include <prefs/AutoAnswerController.h>
#include <prefs/BroadSoftSourceControllers.h>
#include <prefs/CallForwardController.h>
#include <prefs/CallWaitingController.h>
#include <prefs/IPCameraController.h>

#include <contacts/ContactBroadSoftModel.h>

namespace
{

class CallSettings : public SettingsFixture
{
protected:
    /// The targets of the calls that account 0 has placed.
    std::vector<std::string> Dialled()
    {
        std::vector<std::string> vecTargets;
        for (const msgObject& invite : Sip().Of(SIP_REQ_INVITE))
            vecTargets.push_back(invite.ExtraText());
        return vecTargets;
    }
};

TEST_F(CallSettings, AnAccountIsAnnouncedOnlyWhenItChanged)
{
    auto& accounts = *CAccountController::GetInstance();
    configParser_SetAccountString(cfg::AccountSIPServerHost, 2, "old.example");
    AccountDetailData data;
    ASSERT_TRUE(accounts.GetAccountByClickAction(&data, "OpenSubPage(account_3)"));
    EXPECT_EQ(data.m_strSipServer1, "old.example");

    data.m_strSipServer1 = "pbx";
    data.m_strPassword = "s3cret-word";
    ClearRecords();
    accounts.SetAccountByClickAction("OpenSubPage(account_3)", data);
    EXPECT_EQ(Ini(cfg::AccountFile(2), "sipserver1", "server"), "pbx");
    EXPECT_THAT(Root().Read(cfg::AccountFile(2)), Not(HasSubstr("s3cret-word")));
    EXPECT_THAT(ConfigChanges(), ElementsAre(IsChange(3, 2), IsChange(3, 2)));
    EXPECT_THAT(SipServer().Received().Of(BROAD_MSG_CONFIG_CHANGE), ElementsAre(IsChange(3, 2)));

    ClearRecords();
    for (const char* pszAction : {"OpenSubPage(account_3)", "OpenSubPage(account_99)", "OpenSubPage(account)", ""})
        accounts.SetAccountByClickAction(pszAction, data);
    EXPECT_THAT(ConfigChanges(), IsEmpty());
    EXPECT_FALSE(DeviceFiles::Exists(cfg::AccountFile(98)));
}

TEST_F(CallSettings, AnAccountsForwardIsStoredWholeInItsOwnSection)
{
    auto& forward = *CCallForwardController::GetInstance();
    const ForwardData busy{true, "1234", std::string(40, '7'), "*91"};
    ClearRecords();
    EXPECT_TRUE(forward.SetForwardDataByType(FWD_BUSY, busy, 3));
    EXPECT_FALSE(forward.SetForwardDataByType(FWD_BUSY, busy, 3));
    EXPECT_FALSE(forward.SetForwardDataByType(FWD_ALL, busy, 3));
    EXPECT_THAT(ConfigChanges(), ElementsAre(IsChange(1, 0)));
    EXPECT_EQ(Ini(cfg::kUserIni, "Account3", "BF_Enable"), "1");
    EXPECT_EQ(Ini(cfg::kUserIni, "Account3", "BF_Target"), "1234");

    ForwardData read;
    ASSERT_TRUE(forward.GetForwardDataByType(&read, FWD_BUSY, 3));
    EXPECT_EQ(read, busy);
    EXPECT_TRUE(forward.IsForwardEnable(FWD_ALL, 3));
    EXPECT_FALSE(forward.IsForwardEnable(FWD_ALL, WHOLE_PHONE));
    ASSERT_TRUE(forward.GetForwardDataByType(&read, FWD_NO_ANSWER, 3));
    EXPECT_EQ(read.m_nRingTimes, 20);

    Block("/config/user");
    EXPECT_FALSE(CDndController::GetInstance()->SetDndData({true, "", ""}, 3));
    EXPECT_FALSE(forward.SetForwardDataByType(FWD_ALWAYS, busy, 3));
    Unblock("/config/user");
}

TEST_F(CallSettings, CallWaitingPostsEveryChangeOfSwitchOrCode)
{
    const std::pair<CallWaitingData, size_t> steps[] = {
        {{true, true, "*43", "*43"}, 1},  {{true, true, "*43", "#43"}, 1},   {{true, true, "*43", "#43"}, 0},
        {{true, false, "*43", "#43"}, 0}, {{false, false, "*43", "#43"}, 1},
    };
    for (const auto& [data, uPosts] : steps)
    {
        ClearRecords();
        CCallWaitingController::GetInstance()->SetCallWaitingData(data);
        EXPECT_THAT(ConfigChanges(), AllOf(SizeIs(uPosts), Each(IsChange(11, 0))));

        CallWaitingData read;
        CCallWaitingController::GetInstance()->GetCallWaitingData(&read);
        EXPECT_EQ(read, data);
    }
    EXPECT_THAT(Notifications().Of(SETTING_NOTIFY_CALL_WAITING),
                ElementsAre(IsMessage(SETTING_NOTIFY_CALL_WAITING, 0, 0)));
    EXPECT_THAT(Dialled(), ElementsAre(HasSubstr("43")));
}

TEST_F(CallSettings, AnonymousCodesGoByTheChoiceOnSaveAndByTheSwitchOnRegistration)
{
    AnonymousCallData data;
    data.m_bAnonymousOn = true;
    CopyToField(data.m_AnonymousCode.m_szOnCode, "*31");
    CopyToField(data.m_AnonymousCode.m_szOffCode, "*32");
    CAnonymousCallController::GetInstance()->SetAnonymousCallDataByClickAction("OpenSubPage(line_1)", data);
    EXPECT_THAT(Dialled(), ElementsAre(HasSubstr("*32")));

    ReportLineState(0, LS_REGISTER_FAIL);
    ClearRecords();
    ReportLineState(0, LS_REGISTERED);
    EXPECT_THAT(Dialled(), ElementsAre(HasSubstr("*31")));
}

TEST_F(CallSettings, TheAutoAnswerIconFollowsTheDefaultAccount)
{
    auto& autoAnswer = *CAutoAnswerController::GetInstance();
    AutoAnswerData data;
    EXPECT_FALSE(autoAnswer.GetAutoAnswerDataByClickAction(&data, "line_7"));

    for (const char* pszLine : {"line_2", "line_1"})
    {
        EXPECT_EQ(StatusText(PS_AUTO_ANSWER), std::nullopt);
        ASSERT_TRUE(autoAnswer.GetAutoAnswerDataByClickAction(&data, pszLine));
        data.m_bStatus[data.m_nIndex] = true;
        autoAnswer.SetAutoAnswerDataByClickAction(pszLine, data);
    }
    EXPECT_EQ(StatusText(PS_AUTO_ANSWER), "");

    configParser_SetAccountInt(cfg::AccountAutoAnswerSwitch, 0, 2);
    Post(BROAD_MSG_CONFIG_CHANGE, ST_AUTO_ANSWER);
    EXPECT_EQ(StatusText(PS_AUTO_ANSWER), std::nullopt);
}

TEST_F(CallSettings, OnlyChangedFeaturesAreNotified)
{
    auto& features = *CAdvancedCallFeatureController::GetInstance();
    configParser_SetConfigInt(cfg::SaveCallLogSwitch, 2);
    features.SetAutoRedialData({false, 25, 3});
    features.SetHotlineData({"8000", 4});
    features.SetGeneralData({2, false});
    EXPECT_THAT(Notifications().InRange(SETTING_NOTIFY_HISTORY_SAVED, SETTING_NOTIFY_CALL_COMPLETION),
                ElementsAre(IsMessage(SETTING_NOTIFY_AUTO_REDIAL_INTERVAL, 0, 25),
                            IsMessage(SETTING_NOTIFY_HOTLINE_NUMBER), IsMessage(SETTING_NOTIFY_HISTORY_SAVED, 0, 0)));
    EXPECT_EQ(Notifications().Last(SETTING_NOTIFY_HOTLINE_NUMBER).GetExtraSize(), 5);
}

class HostedSources : public SettingsFixture
{
    void Configure() override
    {
        configParser_SetConfigInt(cfg::BSFTActive, 1);
        configParser_SetConfigInt(cfg::BeHaveBWDir, 1);
        configParser_SetConfigInt(cfg::BWCallLogandDir, 1);
        configParser_SetAccountString(cfg::AccountBroadsoftXSIHostAddr, 0, "127.0.0.1");
        configParser_SetAccountInt(cfg::AccountBroadsoftXSIPort, 0, 1);
        configParser_SetAccountString(cfg::AccountBroadsoftXSIUserID, 0, "ann");
        configParser_SetAccountString(cfg::AccountBroadsoftXSIPassword, 0, "word");
    }
};

TEST_F(HostedSources, AnEditKeepsTheUrlAndStoredPasswordsAreEncrypted)
{
    auto& page = *CBroadSoftDirectoryController::GetInstance();
    const auto* pSource = NS_DIRECTORY::CContactBroadSoftModel::GetInstance()->GetConfigDataByIndex(1);
    ASSERT_TRUE(pSource != nullptr && !pSource->strUrl.empty());
    const std::string strUrl = pSource->strUrl;

    const BroadSoftDirectoryData data{"Staff", "xsi", "443", "ann", "s3cret-word"};
    page.SetBroadSoftDataByClickAction("item_2", data);
    EXPECT_EQ(pSource->strDisplayName, "Staff");
    EXPECT_EQ(pSource->strUrl, strUrl);

    page.SetBroadSoftDataByAccountId(6, data);
    page.SetBroadSoftDataByAccountId(5, data);
    EXPECT_THAT(Notifications().InRange(SETTING_NOTIFY_DIRECTORY_SOURCE, SETTING_NOTIFY_DIRECTORY_SOURCE + 4),
                SizeIs(5));
    EXPECT_EQ(configParser_GetConfigString("Account5Password"), "s3cret-word");
    EXPECT_THAT(Root().Read(cfg::kUserIni), Not(HasSubstr("s3cret-word")));
    EXPECT_FALSE(Log().Contains("s3cret-word"));
}

TEST_F(CallSettings, CamerasKeepTheirNamesAndADamagedFileIsLeftAlone)
{
    constexpr char CAMERA_FILE[] = "/config/data/ipcameradata.xml";
    IPCameraData camera;
    camera.m_strPhoneNumber = "700";
    camera.m_bFullScreen = true;
    CIPCameraController::GetInstance()->SetIPCameraDataByClickAction(camera, "setting_2");
    EXPECT_THAT(Root().Read(CAMERA_FILE), HasSubstr(R"(full_screen="1")"));
    CIPCameraController::ReleaseInstance();

    IPCameraData read;
    ASSERT_TRUE(CIPCameraController::GetInstance()->GetIPCameraDataByClickAction(&read, "setting_2"));
    EXPECT_EQ(read.m_strIdName, "IPCamera1");
    EXPECT_EQ(read.m_strPhoneNumber, "700");
    CIPCameraController::ReleaseInstance();

    Root().Write(CAMERA_FILE, "<IPCamera><item");
    EXPECT_FALSE(CIPCameraController::GetInstance()->GetIPCameraDataByClickAction(&read, "setting_2"));
    CIPCameraController::ReleaseInstance();
    EXPECT_EQ(Root().Read(CAMERA_FILE), "<IPCamera><item");
}

} // namespace
