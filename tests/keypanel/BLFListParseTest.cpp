/*
 * Bodies built from small XML pieces are run through CBLFListParse, and the entries that come out
 * are compared as text. EntriesOf uses a new parser for each body and flattens an entry into one
 * string, so a single comparison covers its five values and the order of the entries. The members
 * of the list come first; the dialog parts behind them set a member's status or add further
 * entries.
 */
#include "KeyFixture.h"

#include <keypanel/BLFListParse.h>

namespace
{

/// Each entry as "name number status remote-name extension".
std::vector<std::string> EntriesOf(const std::string& strBody)
{
    CBLFListParse parse;
    parse.Parse(strBody);

    std::vector<std::string> vecEntries;
    for (const BLF_DATE& entry : parse.GetEntries())
        vecEntries.push_back(entry.strName + " " + entry.strNumber + " " + std::to_string(entry.nStatus) + " " +
                             entry.strRemoteName + " " + entry.strExt);
    return vecEntries;
}

} // namespace

using BLFListParse = RuntimeFixture;

// The first dialog of 1001 fills the member's own entry (1, Bob); the second is added behind 1002
// as a further entry (2, Carol). 1002 has no dialog and stays at 3. The part for 9 matches no
// member and adds nothing.
TEST_F(BLFListParse, FurtherPartiesOfAMemberFollowTheList)
{
    const std::string strBody =
        ListBody(Resource("1001", "Alice") + Resource("1002"),
                 DialogPart("1001", Dialog("early") + Dialog("confirmed", "Carol")) + DialogPart("9", Dialog("early")));
    EXPECT_THAT(EntriesOf(strBody), ElementsAre("Alice 1001 1 Bob ", "BLF List 1002 3  ", "Alice 1001 2 Carol "));

    CBLFListParse parse;
    parse.Parse(strBody);
    // 1001 has one entry with status 1 and one with 2; asked for by number, it counts as talking.
    EXPECT_EQ(parse.GetStatus("1001"), CN_BLF_STATUS_TALKING);
}

TEST_F(BLFListParse, ADialogGivesTheStatus)
{
    const std::string strPark = "xmlns:bw='" + configParser_GetConfigString(cfg::CallParkNamespace) + "'";
    const std::string strParked = "<dialog><state>confirmed</state><bw:callpark><bw:parked>"
                                  "<identity display='Eve'>sip:5@x</identity></bw:parked></bw:callpark></dialog>";
    // The part that carries this dialog names no member, so member 1 is found through sip:1@x. The
    // extension 42 comes from the tel identity that has an ext parameter.
    const std::string strLocal = "<dialog><state>idle</state><local><identity>sip:1@x</identity>"
                                 "<identity>tel:7</identity><identity>tel:8;ext=42</identity></local></dialog>";
    const std::pair<std::string, const char*> cases[] = {
        {DialogPart("1", Dialog("early", "Bob", "initiator")), "A 1 20 Bob "},
        {DialogPart("1", Dialog("trying")), "A 1 2 Bob "},
        {DialogPart("1", Dialog("terminated")), "A 1 0 Bob "},
        {DialogPart("1", Dialog("Confirmed")), "A 1 3 Bob "},
        {DialogPart("1", "<dialog/>"), "A 1 3  "},
        {DialogPart("1", strParked, strPark), "A 1 21 Eve "},
        {DialogPart("1", strParked, "xmlns:bw='other'"), "A 1 2 Eve "},
        {DialogPart("", strLocal), "A 1 0  42"},
    };
    for (const auto& [strPart, pszEntry] : cases)
        EXPECT_THAT(EntriesOf(ListBody(Resource("1", "A"), strPart)), ElementsAre(pszEntry)) << strPart;
}

TEST_F(BLFListParse, ABodyThatIsCutAnywhereGivesOnlyItsWholeParts)
{
    const std::string strList = ListBody(Resource("1", "A"));
    const std::string strPart = DialogPart("1", Dialog("early"));
    // Each prefix stops before the closing tag of the part, so its dialog must not count and A
    // stays at 3 without a caller. A whole part that follows the cut one must still be found.
    for (size_t uLength = 0; uLength < strPart.find("</dialog-info>"); ++uLength)
    {
        const std::string strCut = strList + strPart.substr(0, uLength);
        EXPECT_THAT(EntriesOf(strCut), ElementsAre("A 1 3  ")) << uLength;
        EXPECT_THAT(EntriesOf(strCut + DialogPart("1", Dialog("confirmed"))), ElementsAre("A 1 2 Bob ")) << uLength;
    }

    // A dialog part without a list before it makes Parse fail.
    EXPECT_FALSE(CBLFListParse().Parse(strPart));
    EXPECT_THAT(EntriesOf(ListBody(Resource(std::string(500, '7'), "A"))),
                ElementsAre("A " + std::string(127, '7') + " 3  "));
}

TEST_F(BLFListParse, ABodyOfEndlessMembersAndCallsBringsTheFirstOnly)
{
    std::string strMembers;
    for (size_t uMember = 1; uMember <= MAX_BLF_LIST_ENTRIES + 500; ++uMember)
        strMembers += Resource(std::to_string(uMember));
    std::string strCalls;
    for (size_t uCall = 0; uCall < MAX_BLF_LIST_ENTRIES; ++uCall)
        strCalls += Dialog("early", "caller" + std::to_string(uCall));

    // The first call takes the member's own entry and each later one adds an entry, so caller0 is
    // at index 0 and the last caller at the bound less one.
    const std::pair<std::string, std::string> cases[] = {
        {ListBody(strMembers), std::to_string(MAX_BLF_LIST_ENTRIES) + " 3 "},
        {ListBody(Resource("1"), DialogPart("1", strCalls)), "1 1 caller" + std::to_string(MAX_BLF_LIST_ENTRIES - 1)},
    };
    for (const auto& [strBody, strLast] : cases)
    {
        CBLFListParse parse;
        ASSERT_TRUE(parse.Parse(strBody));
        ASSERT_EQ(parse.GetEntries().size(), MAX_BLF_LIST_ENTRIES);
        const BLF_DATE& last = parse.GetEntries().back();
        EXPECT_EQ(last.strNumber + " " + std::to_string(last.nStatus) + " " + last.strRemoteName, strLast);
    }
}
