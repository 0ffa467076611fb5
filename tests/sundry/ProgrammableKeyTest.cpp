#include <diversion/Dnd.h>
#include <phonesupport/PhoneFixture.h>
#include <protocol/SipRequests.h>
#include <sundry/ProgrammableKeys.h>

using namespace testing;

namespace
{

class ProgrammableKeys : public PhoneFixture
{
protected:
    void StartWithKeys(const std::string& strItems)
    {
        Root().Write("/config/data/programkey.xml", "<programkey>" + strItems + "</programkey>");
        AddAccount(0, "1001");
        StartPhone();
    }

    static std::string Item(int nType, const std::string& strAttributes = "")
    {
        return "<item type='" + std::to_string(nType) + "'><itemdata " + strAttributes + "/></item>";
    }

    /// The result, the label, the action, and whether the label is a default one.
    static std::tuple<bool, std::string, std::string, bool> InfoOf(int nKey)
    {
        std::string strLabel = "untouched";
        std::string strAction = "untouched";
        bool bDefault = false;
        const bool bKnown = CommonUnits_GetProgramablekeyInfo(nKey, strLabel, strAction, bDefault);
        return {bKnown, strLabel, strAction, bDefault};
    }
};

TEST_F(ProgrammableKeys, LabelsComeFromTheUserOrFromTheType)
{
    std::string strItems = Item(29) + Item(61, "label='Mine'") + Item(0, "label='Ignored'") + "<item type='5'/>" +
                           Item(28, "label='Ignored'") + Item(14);
    for (int n = 0; n < 20; ++n)
        strItems += Item(56);
    StartWithKeys(strItems);

    EXPECT_THAT(InfoOf(PHONE_KEY_SOFT1), FieldsAre(true, "Directory_Idle", "Directory", true));
    EXPECT_THAT(InfoOf(PHONE_KEY_SOFT2), FieldsAre(true, "Mine", "Favorite", false));
    EXPECT_THAT(InfoOf(PHONE_KEY_SOFT3), FieldsAre(true, "", "", true));
    EXPECT_THAT(InfoOf(PHONE_KEY_SOFT4), FieldsAre(true, "DND", "", true));
    EXPECT_THAT(InfoOf(PHONE_KEY_UP), FieldsAre(true, "History_Idle", "History", false));
    EXPECT_THAT(InfoOf(PHONE_KEY_DOWN), FieldsAre(false, "untouched", "", false));
    EXPECT_THAT(InfoOf(PHONE_KEY_HANDFREE), FieldsAre(false, "untouched", "untouched", false));

    EXPECT_FALSE(CommonUnits_OnProgramablekeyProcess(PHONE_KEY_TRANSFER));
    EXPECT_FALSE(CommonUnits_OnProgramablekeyProcess(PHONE_KEY_HANDFREE));
}

TEST_F(ProgrammableKeys, ADamagedFileAssignsNothing)
{
    StartWithKeys(Item(5) + "<item");
    EXPECT_THAT(InfoOf(PHONE_KEY_SOFT1), FieldsAre(false, "untouched", "", true));
    EXPECT_FALSE(CommonUnits_OnProgramablekeyProcess(PHONE_KEY_SOFT1));
}

TEST_F(ProgrammableKeys, TheFactoryKeysToggleDoNotDisturb)
{
    AddAccount(0, "1001");
    StartPhone();
    EXPECT_TRUE(CommonUnits_OnProgramablekeyProcess(PHONE_KEY_SOFT3));
    EXPECT_TRUE(dnd_IsDNDOn(0));
    EXPECT_TRUE(CommonUnits_OnProgramablekeyProcess(PHONE_KEY_SOFT3));
    EXPECT_FALSE(dnd_IsDNDOn(0));
}

struct CallingKey
{
    const char* pszName;
    int nType;
    const char* pszAttributes;
    const char* pszCalled; ///< Null if no call is placed.
};

class CallingKeys : public ProgrammableKeys, public WithParamInterface<CallingKey>
{
};

TEST_P(CallingKeys, CallTheirNumber)
{
    configParser_SetConfigString(cfg::DPickupCode, "*97");
    configParser_SetConfigString(cfg::GPickupCode, "*98");
    StartWithKeys(Item(29) + Item(GetParam().nType, GetParam().pszAttributes));

    EXPECT_TRUE(CommonUnits_OnProgramablekeyProcess(PHONE_KEY_SOFT2));
    Advance(1000);
    const MessageRecord& requests = SipClient(0).Received();
    if (GetParam().pszCalled == nullptr)
        EXPECT_EQ(requests.Count(SIP_REQ_INVITE), 0U);
    else
        EXPECT_THAT(requests.Last(SIP_REQ_INVITE).ExtraText(),
                    HasSubstr(std::string(":") + GetParam().pszCalled + "@"));
}

INSTANTIATE_TEST_SUITE_P(, CallingKeys,
                         Values(CallingKey{"SpeedDial", 13, "value='100'", "100"},
                                CallingKey{"EmptySpeedDial", 13, "", nullptr},
                                CallingKey{"Intercom", 14, "value='101' line='0'", "101"},
                                CallingKey{"Pickup", 9, "value='102' line='0'", "*97102"},
                                CallingKey{"GroupPickup", 23, "line='0'", "*98"},
                                CallingKey{"MeetMeWithoutHostedFeatures", 55, "value='103'", nullptr}),
                         [](const TestParamInfo<CallingKey>& key) { return key.param.pszName; });

} // namespace
