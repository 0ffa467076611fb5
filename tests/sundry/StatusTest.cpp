/*
 * Checks the list of phone statuses behind the idle screen: what enters and leaves it, in which
 * order, and when a change is announced. Tests set the simulated board's inputs, then broadcast
 * the system message that makes the phone look at them, or call the CommonUnits functions
 * directly. They then read the list through Statuses and count the announcements. Only the last
 * test starts the whole phone, because a popup needs a screen.
 */
#include "SundryFixture.h"

#include <board/BoardSimulator.h>
#include <eventhooks/ActionUR.h>
#include <padlock/KeyGuard.h>
#include <phonesupport/PhoneFixture.h>
#include <phonesupport/Spy.h>
#include <protocol/SystemMessages.h>
#include <sundry/CommonUnits.h>

using namespace testing;

SPY_ON(bool, ActionUR_SendUrl, (int nEvent), (nEvent))

namespace
{

// FieldsAre compares by position and needs a matcher for every field, so a field added to
// PhoneStateData must be added here too. The second field is expected to be empty throughout.
auto IsStatus(int nId, const char* pszText = "", int nPopup = POPUP_NONE)
{
    return FieldsAre(nId, "", pszText, nPopup);
}

class StatusList : public SundryFixture
{
protected:
    /// How many came since the last call.
    size_t Announcements()
    {
        // Counted before the clearing, which also drops every other recorded notification.
        const size_t uCount = Notifications().Count(PHONESTATE_TOP_LIST_CHANGED);
        Notifications().Clear();
        return uCount;
    }

    // Changes only the simulated hardware, so a test broadcasts a message afterwards. Inputs not
    // named here go back to their defaults.
    static void SetNetwork(bool bCable, bool bAddress)
    {
        BoardSimulator::Inputs inputs;
        inputs.bCableConnected = bCable;
        inputs.bAddressObtained = bAddress;
        ASSERT_TRUE(BoardSimulator::SetInputs(inputs));
    }
};

TEST_F(StatusList, APulledCableShowsUntilTheNetworkIsBack)
{
    Register(0);
    // Drops what the registration recorded, so that the announcements counted below come from the
    // cable.
    ClearRecords();
    SetNetwork(false, false);
    Broadcast(SYS_MSG_CABLE_OUT);
    EXPECT_THAT(Statuses(), ElementsAre(IsStatus(PS_NETWORK_UNAVAILABLE, "Cable Disconnect", POPUP_PENDING)));
    EXPECT_TRUE(Log().Contains("backlight_RegisterEvent(4, 1)"));
    EXPECT_GE(Announcements(), 1U);
    // Compares the lamp at two moments a second apart; a steady lamp reads the same at both.
    const auto lampFlashes = [this] {
        Advance(500); // The lamps are written a moment after a change.
        const int nBefore = BoardSimulator::GetOutputs().nLedStatus;
        Advance(1000);
        return BoardSimulator::GetOutputs().nLedStatus != nBefore;
    };
    EXPECT_TRUE(lampFlashes());

    SetNetwork(true, false);
    Broadcast(SYS_MSG_CABLE_IN);
    Broadcast(SYS_MSG_NETWORK_STATUS);
    // The cable is back but there is no address, so the same item stays and only its text changes.
    EXPECT_THAT(Statuses(), ElementsAre(IsStatus(PS_NETWORK_UNAVAILABLE, "Network Unavailable", POPUP_PENDING)));

    SetNetwork(true, true);
    Broadcast(SYS_MSG_NEW_IP);
    EXPECT_THAT(Statuses(), IsEmpty());
    EXPECT_TRUE(Log().Contains("backlight_RegisterEvent(4, 0)"));
    EXPECT_THAT(Spy::Calls("ActionUR_SendUrl"), ElementsAre("ActionUR_SendUrl(38)"));
    EXPECT_FALSE(lampFlashes());
}

TEST_F(StatusList, AConflictThatPersistsDoesNotPopUpAgain)
{
    Broadcast(SYS_MSG_IP_CONFLICT, 1, 0);
    EXPECT_THAT(Statuses(), ElementsAre(IsStatus(PS_NETWORK_UNAVAILABLE, "IP conflict", POPUP_PENDING)));

    Broadcast(SYS_MSG_IP_CONFLICT, 2, 1);
    CommonUnits_ClearPopupFlag(PS_NETWORK_UNAVAILABLE);
    // The same conflict again, after its popup was dismissed: the item must not become pending a
    // second time.
    Broadcast(SYS_MSG_IP_CONFLICT, 2, 1);
    EXPECT_THAT(Statuses(), ElementsAre(IsStatus(PS_NETWORK_UNAVAILABLE, "IP Conflicted")));

    Broadcast(SYS_MSG_IP_CONFLICT, 0, 0);
    EXPECT_THAT(Statuses(), IsEmpty());
}

TEST_F(StatusList, OnlyNewsIsAnnounced)
{
    // Gives the announcements since the last count, so those of calls made in between are
    // included.
    const auto addMissed = [this](const char* pszCount) {
        CommonUnits_AddStatus(PS_MISSED_CALLS, pszCount);
        return Announcements();
    };
    EXPECT_EQ(addMissed("3"), 1U);
    EXPECT_EQ(addMissed("3"), 0U);
    EXPECT_EQ(addMissed("4"), 1U);
    CommonUnits_ClearPopupFlag(PS_MISSED_CALLS);
    // The text is the same, but the cleared popup becomes pending again, and that counts as news.
    EXPECT_EQ(addMissed("4"), 1U);

    // None of these three is announced: the new text is taken over silently, the popup state 7 is
    // not accepted, and the empty network message adds no item.
    CommonUnits_RefreshStatus(PS_MISSED_CALLS, "5");
    CommonUnits_SetPopupStatus(PS_MISSED_CALLS, 7);
    CommonUnits_AddStatus(PS_NETWORK_MESSAGE, "");
    EXPECT_EQ(Announcements(), 0U);
    EXPECT_THAT(Statuses(), ElementsAre(IsStatus(PS_MISSED_CALLS, "5", POPUP_PENDING)));

    // Announced although no such item is in the list.
    CommonUnits_RemoveStatus(PS_VPN);
    EXPECT_EQ(Announcements(), 1U);

    CommonUnits_TurnOffStatusMgr();
    EXPECT_EQ(addMissed("6"), 0U);
    CommonUnits_TurnOnStatusMgr();
    // The second call changes nothing, so the change held back while the manager was off is
    // announced once.
    CommonUnits_TurnOnStatusMgr();
    EXPECT_EQ(Announcements(), 1U);
}

TEST_F(StatusList, HoldsOneItemOfEachGroupNewestFirst)
{
    // Bluetooth connected takes the place of Bluetooth on, and the second DND moves that item
    // ahead of the headset.
    for (const int nId : {PS_DND, PS_BLUETOOTH_ON, PS_FORWARD, PS_HEADSET, PS_DND, PS_BLUETOOTH_CONNECTED})
        CommonUnits_AddStatus(nId, "");
    Post(KEYGUARD_NOTIFY_LOCK_CHANGED, 1);
    Broadcast(BROAD_MSG_OPENVPN_STATUS, 1);
    // Six items are held, but a count of 0 gives the newest five; the forward item shows up below,
    // once others have gone.
    EXPECT_THAT(Statuses(0), ElementsAre(IsStatus(PS_VPN), IsStatus(PS_KEYPAD_LOCKED), IsStatus(PS_BLUETOOTH_CONNECTED),
                                         IsStatus(PS_DND), IsStatus(PS_HEADSET)));

    // Removing one member of a group removes whichever member is shown, here Bluetooth connected.
    CommonUnits_RemoveStatus(PS_BLUETOOTH_ON);
    Post(KEYGUARD_NOTIFY_LOCK_CHANGED, 0);
    Broadcast(BROAD_MSG_OPENVPN_STATUS, 0);
    EXPECT_THAT(Statuses(50), ElementsAre(IsStatus(PS_DND), IsStatus(PS_HEADSET), IsStatus(PS_FORWARD)));
}

TEST_F(StatusList, StartsFromTheStateOfNetworkAndVpn)
{
    // Ends what the fixture started, so that the next request for the list builds it afresh from
    // the state set here.
    CommonUnits_Final();
    SetNetwork(true, false);
    Root().Write("/tmp/openvpn_status ", "[link_status]\nlink=1\n");
    EXPECT_THAT(Statuses(), ElementsAre(IsStatus(PS_VPN), IsStatus(PS_NETWORK_UNAVAILABLE, "", POPUP_PENDING)));
}

using StatusPopups = PhoneFixture;

// Opening the popup moves the item from pending to shown.
TEST_F(StatusPopups, OpenOnTheIdleScreen)
{
    StartPhone();
    CommonUnits_AddStatus(PS_MISSED_CALLS, "3");
    CommonUnits_PopupStatus(PS_MISSED_CALLS);
    EXPECT_EQ(CommonUnits_GetPopupStatus(PS_MISSED_CALLS), POPUP_SHOWN);
    EXPECT_THAT(BoxText(), HasSubstr("3"));
}

} // namespace
