/*
 * Drives the Anywhere interface against a server that the test controls, and checks three things:
 * the requests sent, the notifications that come back, and the cache of locations. A list that is
 * read fills the cache, which lookups and the deletion of all locations then use. TakeRequests()
 * and TakeOutcomes() hand over what has gathered so far, so each check sees what came after the
 * one before. The line is chosen first, as it decides whose address the requests go to.
 */
#include "HostedFixture.h"

#include <reachme/AnyWhereApi.h>
#include <reachme/AnywhereModel.h>

namespace
{

class Anywhere : public HostedFixture
{
protected:
    static constexpr char LIST[] = "u0/services/BroadWorksAnywhere";

    Anywhere() { AnyWhere_SetLineID(0); }

    static std::string Location(const std::string& strNumber) { return LIST + ("/Location/" + strNumber); }

    // Loads one complete location and one with gaps. The second has an element of another name, no
    // address and "True" with a capital, which does not count as true.
    void LoadTwoLocations()
    {
        Serve(LIST, "<BroadWorksAnywhere><alertAllLocationsForClickToDialCalls>true"
                    "</alertAllLocationsForClickToDialCalls><locations><location><locationUri>/l/1</locationUri>"
                    "<phoneNumber>0123</phoneNumber><description>Home</description><active>true</active></location>"
                    "<other><phoneNumber>456</phoneNumber><active>True</active></other></locations>"
                    "</BroadWorksAnywhere>");
        EXPECT_TRUE(AnyWhere_RequestAllLocationList());
        EXPECT_THAT(TakeRequests(), ElementsAre(std::string("GET ") + LIST));
        EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(ANYWHERE_NOTIFY_LIST_READ, 0, 0)));
    }
};

TEST_F(Anywhere, TheListFillsTheCache)
{
    LoadTwoLocations();
    SAYWLocationArray locations;
    AnyWhere_GetAllLocationsQueryResultList(locations);
    EXPECT_TRUE(locations.m_bAlertAllForClickToDial);
    // The element called "other" is taken as a location too, and what it lacks stays empty or
    // false.
    EXPECT_THAT(locations.m_locatArr, ElementsAre(FieldsAre("/l/1", "0123", "", "Home", "", true, false, false, false),
                                                  FieldsAre("", "456", "", "", "", false, false, false, false)));
    // The leading zero of the stored 0123 is left out of this check but that of the number asked
    // for is not, so it is found as 123 only.
    EXPECT_TRUE(AnyWhere_CheckNumberExit("123") && AnyWhere_CheckNumberExit("456"));
    EXPECT_FALSE(AnyWhere_CheckNumberExit("0123") || AnyWhere_CheckNumberExit(nullptr));
}

TEST_F(Anywhere, OnlyAnAnywhereDocumentCountsAsAList)
{
    // An empty document of the right kind is an empty list. A document that is cut off or of
    // another kind fails with 80, and a refusal passes on its HTTP status.
    const std::pair<HttpReply, Matcher<const msgObject&>> cases[] = {
        {"<BroadWorksAnywhere/>", IsMessage(ANYWHERE_NOTIFY_LIST_READ, 0, 0)},
        {"<BroadWorksAnywhere><locations>", IsMessage(ANYWHERE_NOTIFY_FAILED, 1, 80)},
        {"<html/>", IsMessage(ANYWHERE_NOTIFY_FAILED, 1, 80)},
        {HttpReply::Status(403), IsMessage(ANYWHERE_NOTIFY_FAILED, 1, 403)},
    };
    for (const auto& [reply, outcome] : cases)
    {
        Serve(LIST, reply);
        AnyWhere_RequestAllLocationList();
        EXPECT_THAT(TakeOutcomes(), ElementsAre(outcome));
        // The files of a request are gone after a failure as well as after a success.
        EXPECT_THAT(RequestFiles(), IsEmpty());
    }
}

TEST_F(Anywhere, DetailsAndExistenceAreAskedByNumber)
{
    // Has no element for the active state, so that field reads false below.
    Serve(Location("456"), "<BroadWorksAnywhereLocation><phoneNumber>456</phoneNumber><description>Car</description>"
                           "<outboundAlternateNumber>9</outboundAlternateNumber><useDiversionInhibitor>true"
                           "</useDiversionInhibitor><broadworksCallControl>true</broadworksCallControl>"
                           "</BroadWorksAnywhereLocation>");
    AnyWhere_RequestLocationDetail("456");
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(ANYWHERE_NOTIFY_DETAIL_READ, 1, 0)));
    SAYWLocation location;
    EXPECT_TRUE(AnyWhere_GetLocationDetailQueryResult(location));
    EXPECT_THAT(location, FieldsAre("", "456", "", "Car", "9", false, true, false, true));

    // An answer that cannot be read still answers the question whether the location exists, with
    // 0, and leaves no details behind from the query before.
    Serve(Location("7"), "nonsense");
    AnyWhere_RequestQueryLocationExist("7");
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(ANYWHERE_NOTIFY_EXIST_ANSWERED, 0, 0)));
    EXPECT_FALSE(AnyWhere_GetLocationDetailQueryResult(location));

    Serve(Location("8"), HttpReply::Status(404));
    AnyWhere_RequestLocationDetail("8");
    // The first value tells which request failed: 2 for the details, where the list gave 1.
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(ANYWHERE_NOTIFY_FAILED, 2, 404)));
}

TEST_F(Anywhere, AddingLeavesEmptyTextsOutAndModifyingClearsThem)
{
    const std::string strFlags =
        "<broadworksCallControl>false</broadworksCallControl><useDiversionInhibitor>false"
        "</useDiversionInhibitor><answerConfirmationRequired>true</answerConfirmationRequired>";
    LoadTwoLocations();
    // Only the number and one flag are given. The body goes from the number straight to the active
    // state, so no empty description is written between them.
    AnyWhere_RequestAddLocation({.strPhoneNumber = "555", .bAnswerConfirmationRequired = true});
    EXPECT_THAT(TakeRequests(), ElementsAre("POST " + Location("555")));
    EXPECT_THAT(TakenBody(), HasSubstr(std::string("<BroadWorksAnywhereLocation") + XMLNS +
                                       "><phoneNumber>555</phoneNumber><active>false</active>" + strFlags));
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(ANYWHERE_NOTIFY_ADDED, 0, 0)));
    // An added location does not enter the cache, which still has the two that were read.
    EXPECT_EQ(AnyWhere_GetCachedLocationCount(), 2);

    // Here the empty alternate number is written with the nil mark, which clears it on the server.
    // The & in the description has to be escaped for XML.
    AnyWhere_RequestModifyLocation("456", {.strPhoneNumber = "456", .strDescription = "A&B", .bActive = true});
    EXPECT_THAT(TakeRequests(), ElementsAre("PUT " + Location("456")));
    EXPECT_THAT(TakenBody(), HasSubstr(std::string("<description>A&amp;B</description><active>true</active>"
                                                   "<outboundAlternateNumber") +
                                       NIL));
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(ANYWHERE_NOTIFY_MODIFIED, 0, 0)));
    // Unlike adding, an accepted modification is carried over to the cached location.
    SAYWLocation cached;
    ASSERT_TRUE(AnyWhere_GetCachedLocationInfoByNumber("456", cached));
    EXPECT_EQ(cached.strDescription, "A&B");
}

TEST_F(Anywhere, AModificationGoesToTheCurrentLine)
{
    for (const int nLineID : {0, 1})
    {
        AnyWhere_SetLineID(nLineID);
        AnyWhere_RequestModifyLocation("+1 2/3#", {});
        // The number becomes part of the path: the plus stays, while the space, the slash and the
        // hash are percent-encoded, as a bare slash or hash would change the address.
        EXPECT_THAT(TakeRequests(), ElementsAre("PUT u" + std::to_string(nLineID) +
                                                "/services/BroadWorksAnywhere/Location/+1%202%2F3%23"));
    }
}

TEST_F(Anywhere, ABatchIsAnnouncedOnceAndOnlyWhenAllOfItSucceeded)
{
    LoadTwoLocations();
    // Each number needs a location. One number with none is refused, while two numbers with three
    // locations are accepted and the third is not sent.
    EXPECT_FALSE(AnyWhere_RequestModifyMutilLocations({"1"}, {}));
    EXPECT_TRUE(AnyWhere_RequestModifyMutilLocations({"1", "2"}, {.m_locatArr = std::vector<SAYWLocation>(3)}));
    EXPECT_THAT(TakeRequests(), UnorderedElementsAre("PUT " + Location("1"), "PUT " + Location("2")));
    // One message for two answers.
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(ANYWHERE_NOTIFY_MODIFIED, 0, 0)));

    // The numbers come from the cache, as they were stored, with the leading zero.
    AnyWhere_RequestDeleteAllLocation();
    EXPECT_THAT(TakeRequests(), UnorderedElementsAre("DELETE " + Location("0123"), "DELETE " + Location("456")));
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(ANYWHERE_NOTIFY_DELETED, 0, 0)));

    // The deletion before did not empty the cache, so both numbers are asked for again. One of
    // them fails, which makes the whole batch a failure, without a message for the other.
    Serve(Location("456"), HttpReply::Status(500));
    AnyWhere_RequestDeleteAllLocation();
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(ANYWHERE_NOTIFY_FAILED, 3, 500)));
    // The failed batch leaves no trace on the next request, which is announced as usual.
    AnyWhere_RequestDeleteLocation("0123");
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(ANYWHERE_NOTIFY_DELETED, 0, 0)));
}

TEST_F(Anywhere, AnEndlessListKeepsItsFirstLocationsAndDeletingAllAsksForThoseOnly)
{
    std::string strLocations;
    // Three times as many as are kept, numbered from 0 so that the kept ones can be told apart.
    for (size_t uLocation = 0; uLocation < 3 * MAX_ANYWHERE_LOCATIONS; ++uLocation)
        strLocations += "<location><phoneNumber>" + std::to_string(uLocation) + "</phoneNumber></location>";
    Serve(LIST, "<BroadWorksAnywhere><locations>" + strLocations + "</locations></BroadWorksAnywhere>");
    EXPECT_TRUE(AnyWhere_RequestAllLocationList());
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(ANYWHERE_NOTIFY_LIST_READ, 0, 0)));
    EXPECT_EQ(AnyWhere_GetCachedLocationCount(), static_cast<int>(MAX_ANYWHERE_LOCATIONS));
    // Drops the request for the list, so that only deletions are counted below.
    TakeRequests();

    AnyWhere_RequestDeleteAllLocation();
    const std::vector<std::string> vecRequests = TakeRequests();
    EXPECT_EQ(vecRequests.size(), MAX_ANYWHERE_LOCATIONS);
    // The number of the last location within the limit, which shows that the first ones were kept.
    EXPECT_THAT(vecRequests, Contains("DELETE " + Location(std::to_string(MAX_ANYWHERE_LOCATIONS - 1))));
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(ANYWHERE_NOTIFY_DELETED, 0, 0)));
}

TEST_F(Anywhere, DroppedRequestsLeaveNeitherNotificationsNorFiles)
{
    Serve(LIST, "<BroadWorksAnywhere/>");
    // The server holds its answers back, so the list is still pending when the model is destroyed.
    m_server.Hold();
    AnyWhere_RequestAllLocationList();
    ASSERT_TRUE(WaitForRequests(1));
    CAnywhereModel::DestoryInstance();

    // The line is set again for the model that takes the place of the destroyed one.
    AnyWhere_SetLineID(0);
    AnyWhere_RequestAddLocation({.strPhoneNumber = "555"});
    AnyWhere_RequestAllLocationList();
    // Cancels the list only; the addition before it goes on.
    AnyWhere_CancelLatestRequest();
    m_server.Release();

    // Neither the list of the destroyed model nor the cancelled one is announced once the answers
    // arrive.
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(ANYWHERE_NOTIFY_ADDED)));
    // Waits, as the files need not be gone at the moment the last notification comes.
    EXPECT_TRUE(WaitUntil([] { return RequestFiles().empty(); }));
}

} // namespace
