#include "LinesFixture.h"

#include <kva/DeviceFiles.h>
#include <kva/Registry.h>
#include <paramdb/ConfigFiles.h>
#include <protocol/ConfigSections.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRecords.h>
#include <protocol/SipRequests.h>

#include <climits>

using namespace testing;

using AccountLoading = LinesFixture;

TEST_F(AccountLoading, EnabledAccountsAreAskedToRegister)
{
    Start();

    EXPECT_THAT((std::vector{acc_GetState(0), acc_GetState(1), acc_GetState(2), acc_GetState(6)}),
                ElementsAre(4, 4, 0, 2));
    EXPECT_THAT(SipClient(0).Received().All(), ElementsAre(IsMessage(SIP_REQ_REGISTER, 0)));
    EXPECT_THAT(SipClient(1).Received().All(), ElementsAre(IsMessage(SIP_REQ_REGISTER, 1)));
    EXPECT_THAT(SipClient(2).Received().All(), IsEmpty());
    EXPECT_THAT(SipClient(6).Received().All(), IsEmpty());
    EXPECT_EQ(Notifications().Count(ACCOUNT_STATUS_CHANGED), 6u) << "the direct-IP account is not announced";
    EXPECT_EQ(Manager().GetDefaultAccount(), nullptr);
}

TEST_F(AccountLoading, OddFilesAreIgnored)
{
    DeviceFiles::Remove(cfg::AccountFile(3));
    for (const char* pszId : {"7", "10", "X", "", "99999999999999999999"})
        Root().Write(std::string("/config/user/voip/sipAccount") + pszId + ".cfg", "[account]\n");
    configParser_SetConfigInt(cfg::EnableDirectIPCall, 0);
    Start();

    std::list<CAccount> accounts;
    Manager().GetAccountList(accounts, false);
    std::vector<int> ids;
    for (const CAccount& account : accounts)
        ids.push_back(account.GetAccountId());
    EXPECT_THAT(ids, ElementsAre(0, 1, 2, 4, 5));

    Manager().LoadLineAccountById(6);
    EXPECT_EQ(Manager().GetAccountNum(false), 6) << "a reload takes the direct-IP account in";
    EXPECT_EQ(Manager().GetAccountByAccountId(6), nullptr) << "but only while direct-IP calls are allowed";
}

TEST_F(AccountLoading, TheFirstRealServerNamesTheAccount)
{
    const struct
    {
        const char* pszFirst;
        const char* pszSecond;
        const char* pszExpected;
    } cases[] = {{"one.example", "two.example", "one.example"},
                 {"0.0.0.0", "two.example", "two.example"},
                 {"", "0.0.0.0", "pbx.example"}};

    for (const auto& [pszFirst, pszSecond, pszExpected] : cases)
    {
        kvaSetRegistryString(cfg::AccountFile(0).c_str(), "sipserver1", "server", pszFirst);
        kvaSetRegistryString(cfg::AccountFile(0).c_str(), "sipserver2", "server", pszSecond);
        Manager().LoadLineAccountById(0);
        EXPECT_EQ(Account(0).GetServerName(), pszExpected);
    }
}

TEST_F(AccountLoading, StartUpNamesAccountZeroOnceAndSwitchesOffNamelessAccounts)
{
    configParser_SetConfigInt(cfg::EnableAutoSetAccount, 1);
    configParser_SetConfigString(cfg::AutoConfigAccountPrefix, std::string(300, 'p'));
    configParser_SetConfigInt(cfg::CorrectAccount, 1);
    StoreAccount(1, "");
    StoreAccount(6, "direct", "");
    Start();

    EXPECT_THAT(Account(0).GetUserName(), StrCaseEq(std::string(256, 'p') + "02005E100001"));
    EXPECT_EQ(configParser_GetConfigInt(cfg::EnableAutoSetAccount), 0);
    EXPECT_EQ(acc_GetState(1), LS_DISABLED);
    EXPECT_FALSE(Account(1).IsAccountEnable());
    EXPECT_THAT(SipServer().Received().All(), ElementsAre(IsMessage(BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, 0),
                                                          IsMessage(BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, 1)));
}

TEST_F(AccountLoading, AServerNameFromTheStackHoldsUntilTheReload)
{
    StartRegistered();

    Post(PHONE_MSG_SERVER_NAME_UPDATE, 1, 0, "backup.example"); // without a terminator
    Post(PHONE_MSG_SERVER_NAME_UPDATE, 1, 0);
    EXPECT_EQ(Account(1).GetServerName(), "backup.example");

    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, 1);
    EXPECT_EQ(Account(1).GetServerName(), "pbx.example");
    EXPECT_THAT(SipClient(1).Received().Of(SIP_REQ_REGISTER), ElementsAre(IsMessage(SIP_REQ_REGISTER, 1)));
}

TEST_F(AccountLoading, ReloadingTheDefaultClearsItAndKeepsTheRecordThatCallsPointTo)
{
    StartRegistered();
    const CAccount* pHeldByCall = &Account(0);
    std::vector<CAccount*> defaultsSeen;
    const CMsgSubscription watcher(ACCOUNT_STATUS_CHANGED,
                                   [&](msgObject&) { defaultsSeen.push_back(Manager().GetDefaultAccount()); });

    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, 0);
    EXPECT_THAT(defaultsSeen, ElementsAre(nullptr));
    EXPECT_EQ(Manager().GetUsableAccountCount(), 1);
    EXPECT_EQ(&Account(0), pHeldByCall);

    Report(0, LS_REGISTERED);
    EXPECT_EQ(Manager().GetDefaultAccount(), pHeldByCall);

    Manager().EraseAccountById(0);
    EXPECT_EQ(Manager().GetDefaultAccount(), nullptr);
    EXPECT_EQ(Manager().GetUsableAccountCount(), 1);
    EXPECT_TRUE(pHeldByCall->CallHangUp(77));
}

TEST_F(AccountLoading, HotDeskingEmptiesTheUsersAccountsOnly)
{
    configParser_SetAccountString(cfg::AccountPassword, 0, "secret");
    StartRegistered();

    Manager().EraseAllAccount();
    Manager().EmptyAllAccount();

    EXPECT_EQ(acc_GetState(0), LS_NO_ACCOUNT);
    EXPECT_EQ(acc_GetState(6), LS_REGISTERED);
    EXPECT_EQ(configParser_GetAccountInt(cfg::AccountEnable, 0), 0);
    EXPECT_EQ(configParser_GetAccountString(cfg::AccountPassword, 0), "");
    EXPECT_EQ(configParser_GetAccountString(cfg::AccountSIPServerHost, 0), "pbx.example") << "its switch is off";
    EXPECT_THAT(SipServer().Received().All(), ElementsAre(IsMessage(BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, 0),
                                                          IsMessage(BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, 1)));
}

TEST_F(AccountLoading, ThePstnLineComesByAChangeBroadcast)
{
    StartRegistered();
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, PSTN_ACCOUNT_ID);

    const CAccount& line = Account(PSTN_ACCOUNT_ID);
    EXPECT_EQ(line.GetLabel() + line.GetDisplayName() + line.GetServerName(), "PSTNPSTNPSTN");
    EXPECT_EQ(line.GetDefaultCallMode(), 3);
    EXPECT_EQ(Manager().GetUsableAccount(true), &Account(0));

    Neighbour& pstn = GetNeighbour("app_PSTN");
    line.SendDTMF(5, '*');
    EXPECT_THAT(pstn.Received().All(), ElementsAre(IsMessage(SIP_REQ_DTMF, 5, '*')));
}

TEST_F(AccountLoading, AHostedCallCenterAccountSwitchesFeatureSynchronisationOn)
{
    configParser_SetConfigInt(cfg::BSFTActive, 1);
    configParser_SetConfigInt(cfg::BroadsoftFeatureKeySync, 0);
    configParser_SetAccountInt(cfg::AccountEnableACD, 0, 1);
    Start();
    EXPECT_EQ(configParser_GetConfigInt(cfg::BroadsoftFeatureKeySync), 0) << "the server is of another kind";

    configParser_SetAccountInt(cfg::AccountSIPServerType, 0, 2);
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, 0);
    EXPECT_EQ(configParser_GetConfigInt(cfg::BroadsoftFeatureKeySync), 1);
}

TEST_F(AccountLoading, SettingsFallBack)
{
    Start();
    EXPECT_EQ(Account(0).GetLabel(), "100");
    configParser_SetAccountString(cfg::AccountDisplayName, 0, "Alice");
    configParser_SetAccountString(cfg::AccountDisplayName, 2, "Nobody");
    EXPECT_EQ(Account(0).GetLabel(), "Alice");
    EXPECT_EQ(Account(2).GetDisplayName(), "");

    configParser_SetConfigString(cfg::DPickupCode, "*97");
    configParser_SetAccountString(cfg::AccountDPickupCode, 1, "*98");
    EXPECT_EQ(acc_GetPickupCodeByType(0, PICKUP_DIRECTED), "*97");
    EXPECT_EQ(acc_GetPickupCodeByType(1, PICKUP_DIRECTED), "*98");
    EXPECT_EQ(acc_GetPickupCodeByType(1, 2), "");

    EXPECT_EQ(Account(0).GetAutoAnswerTime(), 0);
    configParser_SetAccountInt(cfg::AccountAutoAnswerSwitch, 0, 1);
    for (const auto& [nSeconds, nExpected] : {std::pair{0, 100}, {5, 5000}, {INT_MAX, 2'147'483'000}})
    {
        configParser_SetAccountInt(cfg::AccountAutoAnswerTimeout, 0, nSeconds);
        EXPECT_EQ(Account(0).GetAutoAnswerTime(), nExpected);
    }
}

TEST_F(AccountLoading, LookupsSurviveNullAndUnterminatedTexts)
{
    StoreAccount(2, std::string(100, 'u'), std::string(100, 's'));
    Start();

    EXPECT_EQ(Manager().GetAccountByFullName("101@pbx.example"), &Account(1));
    EXPECT_EQ(acc_GetAccountIDByName("101", nullptr), 1);
    EXPECT_EQ(acc_GetAccountIDByName("101", "other.example"), -1);
    EXPECT_EQ(acc_GetAccountIDByName("", nullptr), -1);
    EXPECT_EQ(Manager().GetAccountByFullName(nullptr), nullptr);
    EXPECT_EQ(Manager().GetAccountByServerName(nullptr), nullptr);

    sipua_user_info_t user{};
    std::memset(user.user_name, 'u', sizeof(user.user_name));
    std::memset(user.server_name, 's', sizeof(user.server_name));
    EXPECT_EQ(Manager().GetAccountByUserInfo(&user), &Account(2));
}
