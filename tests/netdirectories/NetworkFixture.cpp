/*
 * Supplies what the directory tests share: building the server's XML answers, writing the
 * settings, starting the phone, and turning lists and requests into plain lines that are easy to
 * compare. NetworkFixture holds the helpers for both kinds of directory, RemoteFixture those for
 * phone books given by address, and HostedFixture those for the hosted directories. In the latter
 * two, Load prepares the settings, starts the phone and then settles, so the lists can be read
 * right after it.
 */
#include "NetworkFixture.h"

#include <board/BoardSimulator.h>
#include <callcore/TalkLogic.h>
#include <findall/SuperSearchApi.h>
#include <findall/SuperSearchCBData.h>
#include <workers/TaskActionCallbackBase.h>

namespace
{

// Takes any container of strings, since the two callers keep their numbers in different members.
// An entry without numbers yields just its name.
template <class Numbers>
std::string LineOf(std::string strName, const Numbers& numbers)
{
    for (const std::string& strNumber : numbers)
        strName += ' ' + strNumber;
    return strName;
}

/// Keeps the rows of the last page of the combined search.
struct PageReceiver : NS_TA::CTaskActionCallbackBase
{
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override
    {
        // The cast gives null for an action of another kind, which is then ignored.
        if (const auto* pPage = dynamic_cast<NS_SS::CSuperSearchCBData*>(pAction))
        {
            // A later page replaces the earlier one, so the rows do not add up over several
            // callbacks.
            hits.clear();
            for (const SuperSearchItemData& hit : pPage->GetResultList().listItem)
                hits.push_back(hit.strName + ' ' + hit.strNumber);
        }
    }

    // The initial text tells a search that never delivered a page from one that delivered an empty
    // page.
    Lines hits{"no page"};
};

} // namespace

void NetworkFixture::SetNetwork(bool bUp)
{
    // Reads the current inputs first, so that only the cable changes and the others keep their
    // state.
    auto inputs = BoardSimulator::GetInputs();
    inputs.bCableConnected = bUp;
    BoardSimulator::SetInputs(inputs);
}

std::string NetworkFixture::LocalNumbers(const char* pszName)
{
    ContactGeneralItemData contact;
    if (!Directory_GetContactDataByName(&contact, pszName))
        return "no such contact";
    // The order is office, mobile, other. Empty numbers keep their slashes, so a contact with just
    // the office number 1 gives "1//".
    return contact.m_strOfficeNumber + '/' + contact.m_strMobileNumber + '/' + contact.m_strOtherNumber;
}

void NetworkFixture::SetCall(bool bOn)
{
    if (bOn)
        talkLogic_CallOut("200");
    else
        Press(PHONE_KEY_CANCEL);
    // Gives the call five simulated seconds to start or end. Tests that count time have to add
    // them.
    Advance(5000);
    ASSERT_EQ(talkLogic_SessionExist(), bOn);
}

void NetworkFixture::WaitForRequests(size_t uCount, const std::string& strPrefix)
{
    // Waits for at least this many requests, and so works while the server holds back its answers.
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(WaitUntil([&] { return Requests(strPrefix).size() >= uCount; }));
}

Lines NetworkFixture::Requests(const std::string& strPrefix) const
{
    Lines requests;
    for (const HttpRequest& request : m_server.Requests())
    {
        // The prefix both selects the requests and is cut off: with a prefix ending in "Group?", a
        // target ending in "Group?start=2" is listed as "GET start=2".
        if (request.strTarget.starts_with(strPrefix))
            requests.push_back(request.strMethod + ' ' + request.strTarget.substr(strPrefix.size()));
    }
    return requests;
}

Lines NetworkFixture::SearchCombined(const std::string& strSource, const std::string& strKey)
{
    // The file names a single source, so the rows cannot come from any other. The broadcast below
    // makes the phone take up the change.
    Root().Write("/config/data/super_search.xml",
                 "<root_super_search><item id_name='" + strSource + "' enable='1' priority='1'/></root_super_search>");
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_SUPERSEARCH);
    PageReceiver receiver;
    EXPECT_TRUE(SuperSearch_SearchUnion(strKey, 0, 0, &receiver));
    // The rows arrive through the callback, so the workers must be done before they are read.
    EXPECT_TRUE(WaitForWorkers());
    // The receiver is a local object and must be unregistered before it goes out of scope.
    SuperSearch_ResetCallBack(&receiver);
    return receiver.hits;
}

std::string RemoteFixture::EntryPage(const std::string& strItems)
{
    return "<XIPPhoneDirectory>" + strItems + "</XIPPhoneDirectory>";
}

std::string RemoteFixture::Entry(const std::string& strName, const Lines& numbers)
{
    std::string strEntry = "<DirectoryEntry><Name>" + strName + "</Name>";
    for (const std::string& strNumber : numbers)
        strEntry += "<Telephone>" + strNumber + "</Telephone>";
    return strEntry + "</DirectoryEntry>";
}

// The element name is a parameter because the same name and address pair is used under different
// tags.
std::string RemoteFixture::Link(const std::string& strName, const std::string& strPath, const std::string& strElement)
{
    return '<' + strElement + "><Name>" + strName + "</Name><URL>" + m_server.Url(strPath) + "</URL></" + strElement +
           '>';
}

Lines RemoteFixture::LinesOf(const ContactRemoteListData& list)
{
    Lines lines;
    for (const ContactRemoteItemData& item : list.listItem)
        lines.push_back(LineOf(item.strName, item.listNumber));
    return lines;
}

Lines RemoteFixture::LinesOf(const std::list<RemoteSearchItemData>& hits)
{
    Lines lines;
    for (const RemoteSearchItemData& hit : hits)
        lines.push_back(LineOf(hit.strName, hit.vecNumber));
    return lines;
}

void RemoteFixture::WriteSources(const Lines& sources)
{
    std::string strFile = "<root_remote_phonebook display_name='Company'>";
    int nNumber = 0;
    // A source that begins with a slash is a path on the test server and gets its full address;
    // any other is written as it stands. Nothing is escaped, so a source must not contain a single
    // quote or a bare ampersand.
    for (const std::string& strSource : sources)
        strFile += "<item name='Book " + std::to_string(++nNumber) + "' url='" +
                   (strSource.starts_with('/') ? m_server.Url(strSource) : strSource) + "'/>";
    Root().Write(SOURCES_FILE, strFile + "</root_remote_phonebook>");
}

void RemoteFixture::Start(const Lines& sources)
{
    // The sources and the account have to be in place before the phone starts. Unlike Load, this
    // returns without settling, so a test can step in while downloads are under way.
    WriteSources(sources);
    AddAccount(0, "100");
    StartPhone();
    Book();
}

void RemoteFixture::Load(const Lines& sources)
{
    Start(sources);
    Settle();
}

void RemoteFixture::ServeSalesBook()
{
    m_server.Serve("/menu", MenuPage(Link("Sales", "/sales")));
    m_server.Serve("/sales", EntryPage("<Title>Sales team</Title>" + Entry("Bob", {"1002"}) + Entry("Ann", {"1001"})));
}

int RemoteFixture::OpenResult(const char* pszAction)
{
    ContactRemoteListData list;
    return Book().GetContactListByClickAction(&list, pszAction);
}

Lines RemoteFixture::Listing(const char* pszAction)
{
    // The result of opening is not checked here; CurrentListing fails the test if there is no list
    // to show.
    OpenResult(pszAction);
    return CurrentListing();
}

Lines RemoteFixture::CurrentListing()
{
    ContactRemoteListData list;
    EXPECT_EQ(Book().GetContactList(&list), NET_LIST_OK);
    return LinesOf(list);
}

Lines RemoteFixture::Find(const std::string& strKey)
{
    // The same object carries the key in and the hits out.
    RemoteSearchListData search;
    search.strKey = strKey;
    Book().Search(&search, -1, true);
    return LinesOf(search.listResult);
}

std::string HostedFixture::Element(const std::string& strName, const std::string& strContent)
{
    // The content goes in as it is, which allows nesting. Text with special characters has to be
    // escaped by the caller.
    return '<' + strName + '>' + strContent + "</" + strName + '>';
}

std::string HostedFixture::Person(const std::string& strFirst, const std::string& strLast, const std::string& strNumber,
                                  const std::string& strMore, const char* pszElement)
{
    // strMore follows the number within the same element, so a test can add further fields or a
    // nested block.
    return Element(pszElement, Element("firstName", strFirst) + Element("lastName", strLast) +
                                   Element("number", strNumber) + strMore);
}

std::string HostedFixture::Listed(const std::string& strName, const std::string& strNumber, const char* pszElement)
{
    return Element(pszElement, Element("name", strName) + Element("number", strNumber));
}

std::string HostedFixture::GroupPage(const std::string& strPeople, const std::string& strCounters)
{
    // Group entries lie one level deeper than those of the other directories, within
    // groupDirectory, and the counters stand before them.
    return Element("Group", strCounters + Element("groupDirectory", strPeople));
}

std::string HostedFixture::Counters(int nOnPage, int nTotal)
{
    // The figures are not tied to the entries actually served, so a test can announce more than it
    // delivers.
    return Element("numberOfRecords", std::to_string(nOnPage)) +
           Element("totalAvailableRecords", std::to_string(nTotal));
}

Lines HostedFixture::LinesOf(const ContactBroadSoftListData& list)
{
    Lines lines;
    for (const ContactBroadSoftItemData& item : list.listItem)
        lines.push_back(item.strName + ' ' + item.strNumber);
    return lines;
}

void HostedFixture::Configure(const std::vector<const char*>& switches)
{
    AddAccount(0, "100");
    configParser_SetConfigInt(cfg::BSFTActive, 1);
    configParser_SetAccountString(cfg::AccountBroadsoftXSIServerType, 0, "http");
    configParser_SetAccountString(cfg::AccountBroadsoftXSIHostAddr, 0, "127.0.0.1");
    configParser_SetAccountInt(cfg::AccountBroadsoftXSIPort, 0, m_server.Port());
    configParser_SetAccountString(cfg::AccountBroadsoftXSIUserID, 0, "personal.common");
    configParser_SetAccountString(cfg::AccountBroadsoftXSIPassword, 0, "secret");
    // The server demands the same login that was just configured. A test provokes a refusal by
    // changing it on the server alone.
    m_server.RequireLogin("personal.common", "secret");
    // Switches these five off first, so that of them only the ones passed in are loaded. The
    // custom switch is not among them and is touched only when passed.
    for (const char* pszKey :
         {cfg::BsftGroup, cfg::BsftEnterprise, cfg::BsftGroupCommon, cfg::BsftEnterpriseCommon, cfg::BsftPersonal})
        configParser_SetConfigInt(pszKey, 0);
    for (const char* pszKey : switches)
        configParser_SetConfigInt(pszKey, 1);
}

void HostedFixture::Load(const std::vector<const char*>& switches)
{
    // The settings must be written before the start, since the phone begins its downloads from
    // them.
    Configure(switches);
    StartPhone();
    Settle();
}

int HostedFixture::OpenResult(const std::string& strAction)
{
    ContactBroadSoftListData list;
    ContactBroadSoftItemData noCriteria;
    // Returns the bare result code, for tests in which opening is expected to fail or to start a
    // download. Listing is the counterpart that insists on success.
    return Hosted().GetContactListByClickAction(&list, strAction, noCriteria, false, false);
}

Lines HostedFixture::Listing(const std::string& strAction)
{
    ContactBroadSoftListData list;
    ContactBroadSoftItemData noCriteria;
    EXPECT_EQ(Hosted().GetContactListByClickAction(&list, strAction, noCriteria, false, false), NET_LIST_OK);
    return LinesOf(list);
}

Lines HostedFixture::Find(const std::string& strKey, const std::string& strSource)
{
    ContactBroadSoftListData list;
    // The result of the search is not checked, so no hits simply give an empty list.
    Hosted().Search(&list, strSource, strKey);
    return LinesOf(list);
}
