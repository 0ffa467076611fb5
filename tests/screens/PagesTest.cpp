/*
 * Checks the ready-made list, form and text pages as a user meets them, through keys, taps and the
 * texts on show. The fixture opens a list over a vector of names and a form of six fields, whose
 * callbacks work on the fixture's own data, so a test can change the names under an open list. The
 * list takes such a change up when it reloads, for instance on a message it was told to heed.
 * Later cases cover registered names, closing in groups and the return to the idle screen.
 */
#include <phonesupport/PhoneFixture.h>

#include <baseview/BaseUI.h>
#include <baseview/FormPage.h>
#include <baseview/ListPage.h>
#include <baseview/TextPage.h>
#include <windowmgr/UIManager.h>

using namespace testing;

namespace
{

constexpr unsigned NAMES_CHANGED = 9001;
constexpr char ICON[] = "/phone/resource/theme/NaltoImage/common/contacts/contact_icon.png";

class Pages : public PhoneFixture
{
protected:
    void SetUp() override { StartPhone(); }

    CListPage& OpenNames()
    {
        // Builds the rows afresh from the current names; an empty search matches each of them.
        const auto rows = [this](const std::string& strSearch) {
            std::vector<ListRow> vecRows;
            for (const std::string& strName : m_vecNames)
            {
                if (strName.find(strSearch) != std::string::npos)
                    vecRows.push_back({.strText = strName, .strDetail = "1002", .strIcon = ICON});
            }
            return vecRows;
        };
        const auto erase = [this](CListPage&, const ListRow& row) {
            // The row is copied into the question, since the list may reload before OK is pressed.
            Pages_Confirm("Delete this entry?", [this, row] { std::erase(m_vecNames, row.strText); });
        };
        return Pages_OpenList({
            .strTitle = "Contacts",
            .fnRows = rows,
            .cmdOpen = {"Send", [this](CListPage&, const ListRow& row) { m_strOpened = row.strText; }},
            .vecKeys = {{"Add", [this](CListPage&, const ListRow&) { m_vecNames.push_back("new"); }, false}},
            .vecOptions = {{"Delete", erase}},
            .bSearch = true,
        });
    }

    CFormPage& OpenForward()
    {
        const auto fields = [] {
            // The index 7 has no option and "secret" is longer than its limit of 4; both must
            // survive a save when nobody touches them.
            return std::vector{SwitchField("on", "Forward", false),
                               TextField("to", "Target", "", EDIT_TYPE_PHONE_NUMBER).Required().ShownIf("on"),
                               TextField("ip", "Server", "", EDIT_TYPE_IPV4),
                               PasswordField("pin", "Password", "secret").MaxLength(4),
                               IndexField("mode", "Mode", 7, {"Phone", "Custom"}),
                               InfoField("Account", "Front desk")};
        };
        const auto save = [this](CFormPage& form) {
            m_vecSaved = {form.Text("on"), form.Text("to"), form.Text("ip"), form.Text("pin"), form.Text("mode")};
            return true;
        };
        return Pages_OpenForm({.strTitle = "Always Forward", .fnFields = fields, .fnSave = save});
    }

    std::vector<std::string> m_vecNames = {"ada",
                                           "<b>ben</b>",
                                           "cleo",
                                           "dora",
                                           "eli",
                                           "finn",
                                           "a name that is a good deal too long for one row of this screen"};
    std::string m_strOpened;
    std::vector<std::string> m_vecSaved;
};

TEST_F(Pages, AListScrollsWrapsRoundAndOpensItsCurrentRow)
{
    OpenNames();
    EXPECT_THAT(SoftKeys(), ElementsAre("Back", "Option", "Add", "Send"));
    EXPECT_THAT(Texts(), AllOf(Contains("eli"), Not(Contains("finn"))));

    // Wraps from the first row to the last, which pushes ada out of the five rows in sight.
    Press(PHONE_KEY_UP);
    EXPECT_THAT(Texts(), AllOf(Contains("finn"), Not(Contains("ada"))));
    Shot("list");
    // Goes back five rows, a screenful, from the seventh name to the second.
    Press(PHONE_KEY_LEFT);
    Press(PHONE_KEY_OK);
    EXPECT_EQ(m_strOpened, "<b>ben</b>");

    Tap(200, 90);
    Tap(200, 90);
    EXPECT_EQ(m_strOpened, "cleo");
    Tap(50, 250);
    EXPECT_EQ(TopDialog(), "CDlgIdleScreen");
}

TEST_F(Pages, TypingSearchesAListAndCancelEndsTheSearchFirst)
{
    OpenNames();
    // Three presses of 3 give f and three of 4 give i, which leaves finn as the sole match.
    PressKeys("333444");
    EXPECT_THAT(Texts(), ElementsAre("fi", "finn", "1002"));
    EXPECT_THAT(SoftKeys(), ElementsAre("Option", "abc", "Delete", "Send"));
    Shot("search");

    PressKeys("9");
    EXPECT_THAT(Texts(), ElementsAre("fiw", "No entries"));
    Press(PHONE_KEY_OK);
    EXPECT_EQ(m_strOpened, "");
    // Takes the w away again, and the match returns with the focus.
    PressSoftKey("Delete");
    EXPECT_EQ(Screen().strFocus, "finn");

    Press(PHONE_KEY_CANCEL);
    EXPECT_THAT(Texts(), Contains("ada"));
    Press(PHONE_KEY_CANCEL);
    EXPECT_EQ(TopDialog(), "CDlgIdleScreen");
}

TEST_F(Pages, AnOptionActsOnTheRowItWasOpenedForWhileTheListChanges)
{
    OpenNames().ReloadOn(NAMES_CHANGED);
    MoveTo("cleo");
    // Moves cleo from the third place to the fourth; the focus must follow the row and not its
    // place.
    m_vecNames.insert(m_vecNames.begin(), "abe");
    Post(NAMES_CHANGED);
    EXPECT_THAT(Texts(), Contains("abe"));
    EXPECT_EQ(Screen().strFocus, "cleo");

    PressSoftKey("Option");
    // The list changes beneath the open options, and Delete still has to mean cleo.
    m_vecNames = {"zoe", "cleo", "dora"};
    Post(NAMES_CHANGED);
    Open("Delete");
    EXPECT_EQ(BoxText(), "Delete this entry?");
    Shot("confirm");
    PressSoftKey("OK");
    EXPECT_THAT(Texts(), ElementsAre("zoe", "1002", "dora", "1002"));
}

TEST_F(Pages, AFormChecksWhatIsShownAndKeepsValuesThatItCannotOffer)
{
    CFormPage& form = OpenForward();
    EXPECT_THAT(SoftKeys(), ElementsAre("Back", "", "Switch", "Save"));
    EXPECT_THAT(Texts(), Not(AnyOf(Contains("Target"), Contains("secret"))));
    EXPECT_FALSE(form.IsChanged());

    PressSoftKey("Switch");
    // Target is shown now, required and empty, so the save stops there and puts the focus on it,
    // ready for the typing that follows.
    Press(PHONE_KEY_OK);
    EXPECT_EQ(BoxText(), "Target cannot be empty!");
    PressKeys("*72");
    EXPECT_THAT(SoftKeys(), ElementsAre("Back", "123", "Delete", "Save"));

    MoveTo("Server");
    // In this field the star types a dot, which makes 10.0.0, an address without its last part.
    PressKeys("10*0*0");
    Shot("form");
    MoveTo("Account");
    Press(PHONE_KEY_OK);
    EXPECT_EQ(BoxText(), "Server is invalid!");
    EXPECT_THAT(m_vecSaved, IsEmpty());

    // The refused save has moved the focus back to Server, so this completes 10.0.0.1.
    PressKeys("*1");
    EXPECT_TRUE(form.IsChanged("ip"));
    PressSoftKey("Save");
    EXPECT_THAT(m_vecSaved, ElementsAre("1", "*72", "10.0.0.1", "secret", "7"));
    EXPECT_EQ(TopDialog(), "CDlgIdleScreen");
}

TEST_F(Pages, ACoveredFormKeepsItsTextAndNeverTakesTheKeys)
{
    CFormPage& form = OpenForward();
    MoveTo("Server");
    PressKeys("1");

    OpenNames();
    // Turning the switch on brings Target into the covered form, which must not pull the focus
    // away; the 2 below still goes to the list's search.
    form.SetText("on", "1");
    PressKeys("2");
    EXPECT_THAT(Texts(), Contains("a"));

    Pages_GetTop()->Close();
    // The form goes on where it was left, so the 9 follows the 1.
    PressKeys("9");
    EXPECT_EQ(form.Text("ip"), "19");
    EXPECT_THAT(SoftKeys(), ElementsAre("Back", "123", "Delete", "Save"));
}

TEST_F(Pages, TheMostSpecificRegisteredNameOpens)
{
    std::string strChosen;
    for (const std::string strName : {"probe_*", "probe_item_*", "probe_item_all", "*.probe"})
    {
        Pages_Register(strName, [&strChosen, strName](const SubMenuData& request) {
            strChosen = strName + std::to_string(request.m_nReserved1);
            return true;
        });
    }

    // The name is taken out of the brackets, or used as it stands. "probe_item_2" fits two
    // patterns and the longer wins; "probe_item_all" fits three and the exact one wins.
    const std::pair<const char*, const char*> CASES[] = {{"OpenSubPage(probe_1)", "probe_*3"},
                                                         {"OpenSubPage(probe_item_2)", "probe_item_*3"},
                                                         {"probe_item_all", "probe_item_all3"},
                                                         {"OpenPage(a.probe)", "*.probe3"}};
    for (const auto& [pszAction, pszChosen] : CASES)
    {
        EXPECT_TRUE(BaseUI_CreateSubPage(pszAction, 3));
        EXPECT_EQ(strChosen, pszChosen);
    }
    // Without the underscore no pattern fits, and the user is told so.
    EXPECT_FALSE(BaseUI_CreateSubPage("OpenSubPage(probe)", 0));
    EXPECT_EQ(BoxText(), "Not available on this phone");
}

TEST_F(Pages, AGroupClosesTogetherAndClosedPagesHearNothingMore)
{
    OpenForward();
    int nClosed = 0;
    int nLateCalls = 0;
    CListPage& list = OpenNames();
    list.SetGroup("names");
    list.OnClose([&] { ++nClosed; });
    list.Listen(NAMES_CHANGED, [&](msgObject&) { ++nLateCalls; });
    // Wraps the callback so that it does nothing once the page has closed.
    const auto fnLate = list.WhileOpen([&] { ++nLateCalls; });
    // Opened over the list and given no group here, yet it closes along with the list.
    Pages_OpenText({.strTitle = "Message", .fnText = [] {
                        return "Lunch at noon?\n" + std::string(120, 'w') + std::string(8, '\n') + "See you there.";
                    }});
    Shot("text");

    Pages_CloseGroup("names");
    Post(NAMES_CHANGED);
    fnLate();
    EXPECT_EQ(Screen().strTitle, "Always Forward");
    EXPECT_EQ(nClosed, 1);
    EXPECT_EQ(nLateCalls, 0);
}

TEST_F(Pages, APageLeftAloneGivesWayToTheIdleScreenUnlessItAsksToStay)
{
    OpenNames();
    Advance(100'000);
    // The key starts the count again, so the page stays for 119,999 ms more and goes at 120,000.
    Press(PHONE_KEY_DOWN);
    Advance(119'999);
    EXPECT_FALSE(UIManager_IsInIdle());
    Advance(1);
    EXPECT_TRUE(UIManager_IsInIdle());

    OpenForward().KeepOpen();
    Advance(121'000);
    EXPECT_EQ(TopDialog(), "CDlgForm");
}

} // namespace
