/*
 * Checks do-not-disturb in its two modes: one switch for the whole phone, or in custom mode one
 * for each account. A change is followed through to the stored switch, the status icon, the action
 * URL and the feature code or CSTA request sent to the server. Changes that come from the server
 * are stored but not sent back to it.
 */
#include "DiversionFixture.h"

#include <diversion/Dnd.h>
#include <kva/Registry.h>
#include <paramdb/ConfigFiles.h>
#include <protocol/ConfigSections.h>

using namespace testing;

namespace
{

class Dnd : public DiversionFixture
{
protected:
    Dnd()
    {
        // The phone's own codes, set before Start; custom mode keeps codes in the section of the
        // account.
        configParser_SetConfigString(cfg::DndOnCode, "*78");
        configParser_SetConfigString(cfg::DndOffCode, "*79");
    }

    static std::string StoredSwitches()
    {
        // One character for each account, with a dash where nothing is stored: "--1----" means
        // that only account 2 has a switch, and it is on.
        std::string strSwitches;
        for (int nId = 0; nId < MAX_ACCOUNT_COUNT; ++nId)
        {
            const std::string strSection = "DNDAccount" + std::to_string(nId);
            strSwitches += kvaGetRegistryString(cfg::kUserIni, strSection.c_str(), "DND", "-").str();
        }
        return strSwitches;
    }
};

} // namespace

TEST_F(Dnd, TheKeyTogglesThePhone)
{
    configParser_SetConfigInt(cfg::DndStatus, 2); // on for any value but 0
    Start();
    // Account 4 was not set up, but in phone mode the one switch answers for it too.
    EXPECT_TRUE(dnd_IsDNDOn(4));
    EXPECT_TRUE(IsShown(PS_DND));

    EXPECT_EQ(dnd_OnDssKeyPress(0), 1);
    EXPECT_EQ(configParser_GetConfigInt(cfg::DndStatus), 0);
    EXPECT_FALSE(IsShown(PS_DND));

    dnd_OnProgrammableKeyPress();
    EXPECT_EQ(configParser_GetConfigInt(cfg::DndStatus), 1);
    // The state found at start-up dials nothing; the two presses dial off, then on.
    EXPECT_THAT(Codes(0), ElementsAre("*79", "*78"));
}

TEST_F(Dnd, InCustomModeOnlyTheNamedAccountChanges)
{
    configParser_SetConfigInt(cfg::DndMode, 1);
    Start();

    EXPECT_TRUE(dnd_On(2));
    // True is returned for a change only: account 2 is on already, and account 6 is refused.
    EXPECT_FALSE(dnd_On(2));
    EXPECT_FALSE(dnd_On(6));
    EXPECT_EQ(StoredSwitches(), "--1----");
    EXPECT_THAT(m_actionUrls.Take(), ElementsAre("18 sip:102@pbx.example"));
    EXPECT_FALSE(IsShown(PS_DND)) << "the icon is the default account's";

    Change(cfg::DndForbidden, 1, ST_FORBID);
    // Forbidding masks the switch without erasing it, so it is on again once the ban is lifted.
    EXPECT_FALSE(dnd_IsDNDOn(2));
    EXPECT_FALSE(dnd_On(0));
    EXPECT_EQ(dnd_OnDssKeyPress(0), 0);
    EXPECT_EQ(StoredSwitches(), "--1----");
    Change(cfg::DndForbidden, 0, ST_FORBID);
    EXPECT_TRUE(dnd_IsDNDOn(2));

    EXPECT_TRUE(dnd_OnAll());
    // Accounts 0 to 5 are switched, registered or not; the last index is left out.
    EXPECT_EQ(StoredSwitches(), "111111-");
    EXPECT_TRUE(IsShown(PS_DND));

    // In custom mode the key opens a page for the choice and changes nothing itself.
    EXPECT_EQ(dnd_OnDssKeyPress(0), DIVERSION_KEY_PAGE_OPENED);
    EXPECT_EQ(StoredSwitches(), "111111-");
    EXPECT_TRUE(dnd_IsDNDOn(0));
}

TEST_F(Dnd, TheServerTurningOffAnotherAccountTellsOnlyOfThatAccount)
{
    configParser_SetConfigInt(cfg::DndMode, 1);
    // Gives the account a code it could dial, so that the empty list below means something.
    kvaSetRegistryString(cfg::kUserIni, "DNDAccount2", "DND_Off_Code", "*79");
    StartSynchronised(2);
    dnd_On(2);
    dnd_On(0);
    ClearRecords();
    m_actionUrls.Take();

    EXPECT_TRUE(dnd_SyncDNDData(2, 0));
    EXPECT_THAT(m_actionUrls.Take(), ElementsAre("19 sip:102@pbx.example"));
    EXPECT_THAT(Codes(2), IsEmpty());
    EXPECT_THAT(SipClient(2).Received().Of(SIP_REQ_CSTA), IsEmpty()) << "the server is not told back";
    EXPECT_TRUE(IsShown(PS_DND)) << "the icon is the default account's";
    EXPECT_EQ(StoredSwitches(), "1-0----");
}

TEST_F(Dnd, ACodeWaitsForTheAccountToRegisterAgain)
{
    Start();
    Post(BROAD_MSG_LINE_STATE, 2, LS_REGISTER_FAIL);
    dnd_On(2);
    EXPECT_THAT(Codes(2), IsEmpty());

    // The first registration sends the waiting code; the second must not send it again.
    for (const LINE_STATE eState : {LS_REGISTERED, LS_REGISTER_FAIL, LS_REGISTERED})
        Post(BROAD_MSG_LINE_STATE, 2, eState);
    EXPECT_THAT(Codes(2), ElementsAre("*78"));
}

TEST_F(Dnd, TheServerHasItsWayUnlessDndIsForbidden)
{
    StartSynchronised(0);

    EXPECT_TRUE(dnd_SyncDNDData(0, 1));
    EXPECT_TRUE(dnd_IsDNDOn());
    EXPECT_TRUE(dnd_IsDNDSync(0));
    EXPECT_FALSE(dnd_IsDNDSync(2));
    EXPECT_THAT(SipClient(0).Received().All(), IsEmpty());

    Change(cfg::DndForbidden, 1, ST_FORBID);
    EXPECT_FALSE(IsShown(PS_DND));
    // Leaves only the answer to the refused report, which tells the server that the state is still
    // off.
    ClearRecords();
    EXPECT_FALSE(dnd_SyncDNDData(0, 1));
    EXPECT_THAT(SipClient(0).Received().Last(SIP_REQ_CSTA).ExtraText(), HasSubstr("false"));
}
