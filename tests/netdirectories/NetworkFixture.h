#pragma once

#include <contacts/ContactBroadSoftModel.h>
#include <contacts/ContactRemoteModel.h>
#include <contacts/DirectoryApi.h>
#include <phonesupport/PhoneFixture.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <testsupport/HttpServer.h>

using namespace NS_DIRECTORY;
using namespace testing;

using Lines = std::vector<std::string>;

/// The whole phone and a directory server. Lists are compared as lines of "name number number...".
class NetworkFixture : public PhoneFixture
{
protected:
    static void SetNetwork(bool bUp);
    /// The local contact of that name as "office/mobile/other".
    static std::string LocalNumbers(const char* pszName);
    /// Places a call that nobody answers, or ends it.
    void SetCall(bool bOn);

    void Settle() { ASSERT_TRUE(WaitForWorkers()); }
    void WaitForRequests(size_t uCount, const std::string& strPrefix = "");
    /// "METHOD target" of each request below `strPrefix`, which is left out.
    Lines Requests(const std::string& strPrefix = "") const;
    /// All hits of the combined search with that one source, as "name number".
    Lines SearchCombined(const std::string& strSource, const std::string& strKey);

    HttpServer m_server;
};

class RemoteFixture : public NetworkFixture
{
protected:
    static constexpr char FIRST[] = "OpenSubPage(remote_phonebook_1)";
    static constexpr char SECOND[] = "OpenSubPage(remote_phonebook_2)";
    static constexpr char SOURCES_FILE[] = "/config/data/remote_phonebook_list.xml";

    static CContactRemoteModel& Book() { return *CContactRemoteModel::GetInstance(); }
    static std::string MenuPage(const std::string& strItems) { return "<XIPPhoneMenu>" + strItems + "</XIPPhoneMenu>"; }
    static std::string EntryPage(const std::string& strItems);
    static std::string Entry(const std::string& strName, const Lines& numbers);
    std::string Link(const std::string& strName, const std::string& strPath,
                     const std::string& strElement = "MenuItem");
    static Lines LinesOf(const ContactRemoteListData& list);
    static Lines LinesOf(const std::list<RemoteSearchItemData>& hits);

    /// Paths on the server or whole URLs; the sources are called "Book 1" and so on.
    void WriteSources(const Lines& sources);
    /// Starts the phone and the downloads. Load() waits for them too.
    void Start(const Lines& sources);
    void Load(const Lines& sources);
    /// "/menu", which links as "Sales" to Bob and Ann.
    void ServeSalesBook();

    static int OpenResult(const char* pszAction);
    static Lines Listing(const char* pszAction);
    static Lines CurrentListing();
    static Lines Find(const std::string& strKey);
};

class HostedFixture : public NetworkFixture
{
protected:
    static constexpr char ALL[] = "OpenSubPage(broadsoft_phonebook_1)";
    static constexpr char FIRST[] = "OpenSubPage(broadsoft_phonebook_2)";

    static CContactBroadSoftModel& Hosted() { return *CContactBroadSoftModel::GetInstance(); }
    static std::string Element(const std::string& strName, const std::string& strContent);
    static std::string Person(const std::string& strFirst, const std::string& strLast, const std::string& strNumber,
                              const std::string& strMore = "", const char* pszElement = "directoryDetails");
    static std::string Listed(const std::string& strName, const std::string& strNumber,
                              const char* pszElement = "entry");
    static std::string GroupPage(const std::string& strPeople, const std::string& strCounters = "");
    static std::string Counters(int nOnPage, int nTotal);
    static Lines LinesOf(const ContactBroadSoftListData& list);

    /// Switches on just these directories, by their keys, for a user whose id could pass for a directory's name.
    void Configure(const std::vector<const char*>& switches);
    void Load(const std::vector<const char*>& switches);
    void ServeDirectory(const std::string& strName, const HttpReply& reply)
    {
        m_server.Serve(m_strBase + strName, reply);
    }
    Lines DirectoryRequests() const { return Requests(m_strBase); }

    static int OpenResult(const std::string& strAction);
    static Lines Listing(const std::string& strAction);
    static Lines Find(const std::string& strKey, const std::string& strSource = kHostedAllContacts);

    const std::string m_strBase = "/com.broadsoft.xsi-actions/v2.0/user/personal.common/directories/";
};
