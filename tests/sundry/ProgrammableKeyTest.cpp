/*
 * Checks how the phone's programmable keys are labelled, whether a press counts as handled and
 * what it sets off. Except in the test of the factory keys, a list of items goes into the key file
 * before the phone starts, and an item's place in the list decides its key: soft keys 1 to 4 come
 * first, then up, down, left and right. Presses go straight to
 * CommonUnits_OnProgramablekeyProcess. Their effects are read from spied calls, from the log or
 * from the SIP requests that the simulated server receives.
 */
#include <callcore/TalkLogic.h>
#include <contacts/DirectoryApi.h>
#include <diversion/Dnd.h>
#include <guestlogin/HotDesking.h>
#include <historyview/CallLogUI.h>
#include <padlock/KeyGuard.h>
#include <phonesupport/PhoneFixture.h>
#include <phonesupport/Spy.h>
#include <protocol/SipRequests.h>
#include <pushpages/XmlBrowserApi.h>
#include <sundry/ProgrammableKeys.h>

using namespace testing;

// A spied function is recorded as text, such as "keyGuard_Lock(true)", and still does its real
// work unless a test replaces it. The second list repeats the parameter names without their types,
// so both lists must change together.
SPY_ON(bool, CallLogUI_EnterLocal, (int nIndex, bool bEnterList, bool bFromIdle), (nIndex, bEnterList, bFromIdle))
SPY_ON(bool, CallLogUI_EnterBroadSoft, (int nIndex, bool bEnterList, bool bFromIdle), (nIndex, bEnterList, bFromIdle))
SPY_ON(void, xmlbrowser_Enter, (const char* pUrl, bool bExitFirst), (pUrl, bExitFirst))
SPY_ON(void, talkLogic_EnterDialUI, (const std::string& strNumber, int iAccountID, TALK_CALLOUT_TYPE eType),
       (strNumber, iAccountID, eType))
SPY_ON(bool, talkLogic_CallOut,
       (const std::string& strNumber, const std::string& strName, int iAccountID, const CallOut_Param* pParam),
       (strNumber, strName, iAccountID, pParam))
SPY_ON(std::string, Directory_GetContactNameByNumber, (const char* pNumber), (pNumber))
SPY_ON(bool, keyGuard_IsEnable, (), ())
SPY_ON(bool, keyGuard_IsLock, (), ())
SPY_ON(void, keyGuard_Lock, (bool bLock), (bLock))
SPY_ON(void, hotDesking_Enter, (const char* pszText, int nValue), (pszText, nValue))

namespace
{

class ProgrammableKeys : public PhoneFixture
{
protected:
    // The file has to be there before StartPhone, and settings that a test changes are likewise
    // written before this call.
    void StartWithKeys(const std::string& strItems)
    {
        Root().Write("/config/data/programkey.xml", "<programkey>" + strItems + "</programkey>");
        AddAccount(0, "1001");
        StartPhone();
    }

    // The attributes go into the element as they are, so values bring their own quotes: Item(13,
    // "value='100'") gives an item of type 13 whose itemdata has the value 100.
    static std::string Item(int nType, const std::string& strAttributes = "")
    {
        return "<item type='" + std::to_string(nType) + "'><itemdata " + strAttributes + "/></item>";
    }

    /// The result, the label, the action, and whether the label is a default one.
    static std::tuple<bool, std::string, std::string, bool> InfoOf(int nKey)
    {
        // A marker rather than an empty string, so that a result that was emptied differs from one
        // that was left alone.
        std::string strLabel = "untouched";
        std::string strAction = "untouched";
        bool bDefault = false;
        const bool bKnown = CommonUnits_GetProgramablekeyInfo(nKey, strLabel, strAction, bDefault);
        return {bKnown, strLabel, strAction, bDefault};
    }
};

// The result tells whether the key has a label to show. A user's label wins for type 61 but is
// ignored for types 0 and 28. For the down key, whose type 14 gives no label, the action is still
// emptied, while for the hands-free key neither string is touched.
TEST_F(ProgrammableKeys, LabelsComeFromTheUserOrFromTheType)
{
    std::string strItems = Item(29) + Item(61, "label='Mine'") + Item(0, "label='Ignored'") + "<item type='5'/>" +
                           Item(28, "label='Ignored'") + Item(14);
    // With the six items above this makes 26, so the list runs on well past the navigation keys.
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
    // The unclosed tag spoils the whole document, so the complete item before it is not assigned
    // to soft key 1 either.
    StartWithKeys(Item(5) + "<item");
    EXPECT_THAT(InfoOf(PHONE_KEY_SOFT1), FieldsAre(false, "untouched", "", true));
    EXPECT_FALSE(CommonUnits_OnProgramablekeyProcess(PHONE_KEY_SOFT1));
}

// No key file is written here, so the keys keep their built-in assignment. The second press must
// undo the first, which shows a toggle and not a plain switch-on.
TEST_F(ProgrammableKeys, TheFactoryKeysToggleDoNotDisturb)
{
    AddAccount(0, "1001");
    StartPhone();
    EXPECT_TRUE(CommonUnits_OnProgramablekeyProcess(PHONE_KEY_SOFT3));
    EXPECT_TRUE(dnd_IsDNDOn(0));
    EXPECT_TRUE(CommonUnits_OnProgramablekeyProcess(PHONE_KEY_SOFT3));
    EXPECT_FALSE(dnd_IsDNDOn(0));
}

TEST_F(ProgrammableKeys, PagesOpenWhereTheKeyAndTheSettingsSay)
{
    configParser_SetConfigInt(cfg::BWCallLogandDir, 1);
    StartWithKeys(Item(28, "line='1'") + Item(28, "line='0'") + Item(6) + Item(38) +
                  Item(27, "value='http://pages.example/a.xml'") + Item(40) + Item(40, "value='9'") +
                  Item(54, "line='2'"));
    Spy::Replace("CallLogUI_EnterLocal", [](int, bool, bool) { return true; });
    Spy::Replace("CallLogUI_EnterBroadSoft", [](int, bool, bool) { return true; });
    Spy::Replace("xmlbrowser_Enter", [](const char*, bool) {});
    Spy::Clear();

    // Key, expected result, and the start of the one call expected. Null means that no watched
    // page opens, which says nothing about the result: the down key opens none and still counts as
    // handled.
    const std::tuple<int, bool, const char*> presses[] = {
        {PHONE_KEY_SOFT1, true, "CallLogUI_EnterBroadSoft(0, true, true)"},
        {PHONE_KEY_SOFT2, true, "CallLogUI_EnterLocal(0, true, true)"},
        {PHONE_KEY_SOFT3, true, "CallLogUI_EnterLocal(2, true, true)"},
        {PHONE_KEY_SOFT4, false, nullptr}, // LDAP is not set up
        {PHONE_KEY_UP, true, "xmlbrowser_Enter("},
        {PHONE_KEY_DOWN, true, nullptr}, // a prefix key without its prefix
        {PHONE_KEY_LEFT, true, R"(talkLogic_EnterDialUI("9", -1, 0))"},
        {PHONE_KEY_RIGHT, true, "CallLogUI_EnterBroadSoft(2, true, true)"},
    };
    for (const auto& [nKey, bHandled, pszCall] : presses)
    {
        // Cleared before each press, so that a call from the key before cannot satisfy this one.
        Spy::Clear();
        EXPECT_EQ(CommonUnits_OnProgramablekeyProcess(nKey), bHandled) << pszCall;
        // The calls are gathered by name and not in order of time. That is enough, because exactly
        // one is expected: a press that opened two pages would fail.
        std::vector<std::string> calls = Spy::Calls("CallLogUI");
        for (const char* pszPrefix : {"xmlbrowser", "talkLogic_EnterDialUI"})
            std::ranges::copy(Spy::Calls(pszPrefix), std::back_inserter(calls));
        if (pszCall == nullptr)
            EXPECT_THAT(calls, IsEmpty());
        else
            EXPECT_THAT(calls, ElementsAre(StartsWith(pszCall)));
    }
    EXPECT_THAT(Spy::Calls("xmlbrowser"), IsEmpty());
    // Written for the sixth item, the prefix key without a value. The seventh has the value 9 and
    // opens the dial screen with it.
    EXPECT_TRUE(Log().Contains("Empty prefix value"));
}

TEST_F(ProgrammableKeys, CommandsThatDoNotApplyNowStillCountAsHandled)
{
    StartWithKeys(Item(50) + Item(34) + Item(13, "value='100'"));
    Spy::Replace("hotDesking_Enter", [](const char*, int) {});
    Spy::Replace("Directory_GetContactNameByNumber", [](const char*) { return std::string("Ann"); });

    // The replacements below hold references to these two flags, so the test steers the key guard
    // by changing them between presses.
    bool bGuardEnabled = false;
    bool bLocked = false;
    Spy::Replace("keyGuard_IsEnable", [&bGuardEnabled] { return bGuardEnabled; });
    Spy::Replace("keyGuard_IsLock", [&bLocked] { return bLocked; });
    Spy::Replace("keyGuard_Lock", [&bLocked](bool bLock) { bLocked = bLock; });
    EXPECT_TRUE(CommonUnits_OnProgramablekeyProcess(PHONE_KEY_SOFT1));
    EXPECT_THAT(Spy::Calls("keyGuard_Lock"), IsEmpty());
    bGuardEnabled = true;
    EXPECT_TRUE(CommonUnits_OnProgramablekeyProcess(PHONE_KEY_SOFT1));
    EXPECT_TRUE(CommonUnits_OnProgramablekeyProcess(PHONE_KEY_SOFT1));
    // Three presses, one lock: the first finds the guard disabled, the second locks, and the third
    // finds it locked already.
    EXPECT_THAT(Spy::Calls("keyGuard_Lock"), ElementsAre("keyGuard_Lock(true)"));

    Spy::Clear();
    EXPECT_TRUE(CommonUnits_OnProgramablekeyProcess(PHONE_KEY_SOFT3));
    // The name comes from the replaced directory lookup, and the account is -1 because the item
    // names no line.
    EXPECT_THAT(Spy::Calls("talkLogic_CallOut"), ElementsAre(StartsWith(R"(talkLogic_CallOut("100", "Ann", -1, )")));
    // Pressed after the call-out: the key reports success, yet hotDesking_Enter is not reached.
    EXPECT_TRUE(CommonUnits_OnProgramablekeyProcess(PHONE_KEY_SOFT2));
    EXPECT_THAT(Spy::Calls("hotDesking_Enter"), IsEmpty());
}

struct CallingKey
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* pszName;
    int nType;
    const char* pszAttributes;
    const char* pszCalled; ///< Null if no call is placed.
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second Test base
// beside the one that PhoneFixture already has.
class CallingKeys : public ProgrammableKeys, public WithParamInterface<CallingKey>
{
};

TEST_P(CallingKeys, CallTheirNumber)
{
    configParser_SetConfigString(cfg::DPickupCode, "*97");
    configParser_SetConfigString(cfg::GPickupCode, "*98");
    // The directory item only fills the first place, so that the type under test lands on soft key
    // 2.
    StartWithKeys(Item(29) + Item(GetParam().nType, GetParam().pszAttributes));

    EXPECT_TRUE(CommonUnits_OnProgramablekeyProcess(PHONE_KEY_SOFT2));
    // Gives the request time to go out, and makes the check for no request at all meaningful.
    Advance(1000);
    const MessageRecord& requests = SipClient(0).Received();
    if (GetParam().pszCalled == nullptr)
        EXPECT_EQ(requests.Count(SIP_REQ_INVITE), 0U);
    else
        EXPECT_THAT(requests.Last(SIP_REQ_INVITE).ExtraText(),
                    HasSubstr(std::string(":") + GetParam().pszCalled + "@"));
}

// A directed pickup dials its code and then the number, so "*97" and "102" give "*97102"; a group
// pickup dials "*98" alone. The two null rows are handled without placing a call.
INSTANTIATE_TEST_SUITE_P(, CallingKeys,
                         Values(CallingKey{"SpeedDial", 13, "value='100'", "100"},
                                CallingKey{"EmptySpeedDial", 13, "", nullptr},
                                CallingKey{"Intercom", 14, "value='101' line='0'", "101"},
                                CallingKey{"Pickup", 9, "value='102' line='0'", "*97102"},
                                CallingKey{"GroupPickup", 23, "line='0'", "*98"},
                                CallingKey{"MeetMeWithoutHostedFeatures", 55, "value='103'", nullptr}),
                         [](const TestParamInfo<CallingKey>& key) { return key.param.pszName; });

} // namespace
