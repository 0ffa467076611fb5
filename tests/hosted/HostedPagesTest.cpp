/*
 * Drives the hosted service pages through keys and soft keys and checks both sides: what the
 * screen shows and which requests reach the scripted server. A test scripts the service's reply,
 * opens the page, edits fields and saves. OpenPage and Save both take the requests, so the list
 * from Save holds those of the saving alone, and an empty list means that the page turned the
 * input down itself.
 */
#include "HostedFixture.h"

#include <baseview/BaseUI.h>

namespace
{

/// Only line 0 has a hosted server.
class HostedPages : public HostedFixture
{
protected:
    HostedPages()
    {
        for (const int nLineID : {1, 2})
            configParser_SetAccountString(cfg::AccountBroadsoftXSIUserID, nLineID, "");
        configParser_SetConfigInt(cfg::BSFTActive, 1);
        StartHostedPhone();
    }

    // The name serves as both path and root element: "RemoteOffice" with "<active>false</active>"
    // is served as "<RemoteOffice><active>false</active></RemoteOffice>". A second call for the
    // same name replaces the reply.
    void ServeService(const std::string& strName, const std::string& strContent)
    {
        Serve("u0/services/" + strName, '<' + strName + '>' + strContent + "</" + strName + '>');
    }

    void OpenPage(const std::string& strName)
    {
        EXPECT_TRUE(BaseUI_CreateSubPage("OpenSubPage(" + strName + ')', 0));
        // Drops the request that loads the page, which would otherwise appear in the next Save.
        TakeRequests();
    }

    void Fill(const std::string& strCaption, const std::string& strText)
    {
        MoveTo(strCaption);
        Enter(strText);
    }

    std::vector<std::string> Save()
    {
        PressSoftKey("Save");
        return TakeRequests();
    }

    /// Gives the text of the box and dismisses it.
    std::string TakeNote()
    {
        // The text has to be read before the time advances, because that is what closes the box.
        const std::string strText = BoxText();
        Advance(5000);
        return strText;
    }
};

TEST_F(HostedPages, EachMenuEntryAsksTheServerForItsOwnService)
{
    const std::pair<std::string, std::string> entries[] = {
        {"Hide Number", "CallingLineIDDeliveryBlocking"},
        {"Reject Anonymous Calls", "AnonymousCallRejection"},
        {"Remote Office", "RemoteOffice"},
        {"Simultaneous Ring", "SimultaneousRingPersonal"},
        {"Anywhere", "BroadWorksAnywhere"},
        {"Mobility", "BroadworksMobility"},
        {"Night Forwarding", "GroupNightForwarding"},
    };
    PressSoftKey("Menu");
    Open("Features");
    Open("Call Control");
    Shot("hosted-menu");
    for (const auto& [strEntry, strService] : entries)
    {
        Open(strEntry);
        EXPECT_EQ(Screen().strTitle, strEntry);
        EXPECT_THAT(TakeRequests(), ElementsAre("GET u0/services/" + strService));
        // Goes back to the menu, where the next round looks for its entry.
        Press(PHONE_KEY_CANCEL);
    }

    configParser_SetAccountString(cfg::AccountBroadsoftXSIUserID, 0, "");
    Open("Mobility");
    EXPECT_THAT(Texts(), Contains("No account has a hosted server"));
    Shot("hosted-no-server");
}

TEST_F(HostedPages, AskForTheAccountOnlyWhenThereIsAChoice)
{
    Connect(2, m_server);
    Serve("u2/services/AnonymousCallRejection",
          "<AnonymousCallRejection><active>true</active></AnonymousCallRejection>");
    OpenPage("hosted_anonymous_rejection");
    Shot("hosted-accounts");
    Open("Account 3");
    EXPECT_THAT(TakeRequests(), ElementsAre("GET u2/services/AnonymousCallRejection"));
    EXPECT_THAT(Texts(), Contains("Enabled"));
    Choose("Disabled");
    EXPECT_THAT(Save(), ElementsAre("PUT u2/services/AnonymousCallRejection"));
    EXPECT_THAT(TakenBody(), HasSubstr("<active>false</active>"));
    // Saving leads back to the account list, since the page was opened from there.
    EXPECT_EQ(TopDialog(), "CDlgList");
}

TEST_F(HostedPages, NothingCanBeSavedThatWasNotRead)
{
    Serve("u0/services/CallingLineIDDeliveryBlocking", HttpReply::Status(403));
    OpenPage("hosted_caller_id");
    EXPECT_THAT(Texts(), Contains("Forbidden (403)"));
    Shot("hosted-refused");
    // Save sends nothing here, so values that were not read can't overwrite those on the server.
    EXPECT_THAT(Save(), IsEmpty());
    Press(PHONE_KEY_CANCEL);

    // This reply succeeds but lacks the expected element. Unlike the 403, which shows at once, it
    // leaves the page loading until the time has advanced by 30'000.
    Serve("u0/services/CallingLineIDDeliveryBlocking", "<html/>");
    OpenPage("hosted_caller_id");
    EXPECT_THAT(Texts(), Contains("Loading..."));
    EXPECT_THAT(Save(), IsEmpty());
    Advance(30'000);
    EXPECT_THAT(Texts(), Contains("No usable answer"));
}

TEST_F(HostedPages, ARefusedChangeStaysForAnotherTry)
{
    ServeService("RemoteOffice", "<active>false</active>");
    OpenPage("hosted_remote_office");
    Choose("Enabled");
    // Switching the service on requires a number, and the page checks that before it sends
    // anything. The next input fails on the star between the digits.
    EXPECT_THAT(Save(), IsEmpty());
    EXPECT_EQ(TakeNote(), "Enter a number");
    Enter("55*5");
    EXPECT_THAT(Save(), IsEmpty());
    EXPECT_EQ(TakeNote(), "Invalid number");

    Enter("5551234");
    Serve("u0/services/RemoteOffice", HttpReply::Status(500));
    // One request does go out this time. The page stays open with its input after the error, so
    // the next Save sends 5551234 without retyping.
    EXPECT_THAT(Save(), SizeIs(1));
    Shot("hosted-save-failed");
    EXPECT_EQ(TakeNote(), "Save failed: server error (500)");

    Serve("u0/services/RemoteOffice", "");
    EXPECT_THAT(Save(), SizeIs(1));
    EXPECT_THAT(TakenBody(), HasSubstr("<active>true</active><remoteOfficeNumber>5551234<"));
    EXPECT_EQ(TopDialog(), "CDlgIdleScreen");
}

TEST_F(HostedPages, SimultaneousRingOffersOneFreeSlot)
{
    // The one stored location fills the first slot, so "Number 2" is the free one. Once that holds
    // 222, "Number 3" is offered in turn.
    ServeService("SimultaneousRingPersonal", "<active>true</active><incomingCalls/><simRingLocations><simRingLocation>"
                                             "<address>ann@home</address></simRingLocation></simRingLocations>");
    OpenPage("hosted_simultaneous_ring");
    Fill("Number 2", "222");
    MoveTo("Confirm Answer 2");
    Choose("Enabled");
    Shot("hosted-simultaneous-ring");
    Fill("Number 3", "222");
    EXPECT_THAT(Save(), IsEmpty());
    EXPECT_EQ(TakeNote(), "The number is already in the list");

    // An emptied slot is left out of the request. The last expected text below proves it, as the
    // list closes right after 222.
    Enter("");
    EXPECT_THAT(Save(), SizeIs(1));
    // The empty incomingCalls element of the reply goes back as "Ring for all", and an address
    // that isn't a number is kept as it was.
    EXPECT_THAT(TakenBody(), AllOf(HasSubstr("Ring for all"), HasSubstr("<address>ann@home<"),
                                   HasSubstr("<address>222</address><answerConfirmationRequired>true"
                                             "</answerConfirmationRequired></simRingLocation></simRingLocations>")));
}

TEST_F(HostedPages, MobilityIsEditedAndNightForwardingOnlyShown)
{
    // ServeService can't be used here: the path says "Broadworks" while the root element says
    // "BroadWorks", and the helper takes one name for both.
    Serve("u0/services/BroadworksMobility", "<BroadWorksMobility><mobilePhoneNumber>0170</mobilePhoneNumber>"
                                            "<broadworksCallControl>true</broadworksCallControl></BroadWorksMobility>");
    OpenPage("hosted_mobility");
    MoveTo("Phones to Ring");
    Choose("Mobile");
    Shot("hosted-mobility");
    EXPECT_THAT(Save(), SizeIs(1));
    // Saving sends the untouched fields too, with the values that were read.
    EXPECT_THAT(TakenBody(), AllOf(HasSubstr(">Mobile</phonesToRing><mobilePhoneNumber>0170<"),
                                   HasSubstr("<broadworksCallControl>true<")));

    ServeService("GroupNightForwarding", "<userNightForwardingMode>Use Group Setting</userNightForwardingMode>");
    OpenPage("hosted_night_forward");
    EXPECT_THAT(Texts(), Contains("Use Group Setting"));
    EXPECT_THAT(SoftKeys(), Not(Contains("Save")));
}

TEST_F(HostedPages, AnywhereLocationsAreAddedEditedAndDeleted)
{
    const std::string strList = "u0/services/BroadWorksAnywhere";
    const std::string strHome = "<phoneNumber>456</phoneNumber><description>Home</description><active>true</active>";
    ServeService("BroadWorksAnywhere", "<locations><location>" + strHome + "</location></locations>");
    OpenPage("hosted_anywhere");
    EXPECT_THAT(Texts(), IsSupersetOf({"456", "Home"}));
    Shot("hosted-anywhere");

    PressSoftKey("Add");
    Enter("456");
    // 456 is already in the loaded list, so the page refuses it without asking the server.
    EXPECT_THAT(Save(), IsEmpty());
    EXPECT_EQ(TakeNote(), "The number is already in the list");
    Enter("555");
    // After a successful change the list is read again, here and for the edit and deletion below.
    EXPECT_THAT(Save(), ElementsAre("POST " + strList + "/Location/555", "GET " + strList));

    // Opening an entry reads that location from its own path and doesn't rely on the list, so a
    // bad reply there shows as an error although the list was fine.
    Serve(strList + "/Location/456", "<html/>");
    Open("456");
    TakeRequests();
    EXPECT_THAT(Texts(), Contains("No usable answer"));
    Press(PHONE_KEY_CANCEL);

    Serve(strList + "/Location/456", "<BroadWorksAnywhereLocation>" + strHome + "</BroadWorksAnywhereLocation>");
    Open("456");
    TakeRequests();
    Fill("Number", "457");
    Shot("hosted-location");
    // The path keeps 456, the number under which the server knows the location; the new number 457
    // doesn't change it.
    EXPECT_THAT(Save(), ElementsAre("PUT " + strList + "/Location/456", "GET " + strList));

    // Scripted before the deletion so that the reload after it finds an empty list. The entry
    // still shows 456 until then, because the list reply didn't change with the edit.
    ServeService("BroadWorksAnywhere", "");
    PressSoftKey("Option");
    Open("Delete");
    Press(PHONE_KEY_OK);
    EXPECT_THAT(TakeRequests(), ElementsAre("DELETE " + strList + "/Location/456", "GET " + strList));
    EXPECT_THAT(Texts(), Contains("No entries"));
}

} // namespace
