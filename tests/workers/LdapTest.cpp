#include "WorkersFixture.h"

#include <dirclient/LdapClient.h>
#include <dirclient/LdapOptions.h>
#include <testsupport/LdapServer.h>
#include <testsupport/TestCertificate.h>
#include <workers/LdapAction.h>

namespace
{

class Ldap : public WorkersFixture
{
protected:
    Ldap()
    {
        zenvoro_ldap_config_init();
        Set(ZENVORO_LDAP_OPTIONS_HOST, LdapServer::HOST);
        Set(ZENVORO_LDAP_OPTIONS_PORT, m_server.Port());
        Set(ZENVORO_LDAP_OPTIONS_BASE, LdapServer::BASE);
        Set(ZENVORO_LDAP_OPTIONS_USER, LdapServer::USER);
        Set(ZENVORO_LDAP_OPTIONS_PASSWORD, LdapServer::PASSWORD);
        Set(ZENVORO_LDAP_OPTIONS_NAME_FILTER, "(|(cn=%)(sn=%))");
        Set(ZENVORO_LDAP_OPTIONS_NUMBER_FILTER, "telephoneNumber=%*");
        Set(ZENVORO_LDAP_OPTIONS_NAME_ATTR, "displayName cn");
        Set(ZENVORO_LDAP_OPTIONS_NUMBER_ATTR, "telephoneNumber, mobile");
        Set(ZENVORO_LDAP_OPTIONS_TLS_CA_DIR, "/config//certs/ca");
    }

    template <class Value>
    static void Set(zenvoro_ldap_option eOption, Value value)
    {
        EXPECT_EQ(zenvoro_ldap_set_option(eOption, value), 0);
    }

    static chReferObjectT<CLdapAction> Action(const std::string& strKey)
    {
        auto action = chReferObjectT<CLdapAction>::Adopt(TaskAction_CreateLdapAction());
        action->SetNumber(strKey);
        return action;
    }

    /// "name=number;" for each hit, or the error.
    static std::string Outcome(const chReferObjectT<CLdapAction>& action)
    {
        std::string strOutcome = action->IsOperationSucceed() ? "" : std::to_string(action->GetTaskActionErrorType());
        for (const LDAPITEMINFO& hit : action->GetDataList())
            strOutcome += hit.strName + '=' + hit.strNumber + ';';
        return strOutcome;
    }

    static std::string Search(const std::string& strKey)
    {
        const auto action = Action(strKey);
        Run(action);
        return Outcome(action);
    }

    LdapServer m_server{{{"Carl Ek", "1001"},
                         {"bob Ek", "100", "070"},
                         {"Desk (*) old", "2"},
                         {"No Number", ""},
                         {std::string(150, 'L'), "3"}}};
};

TEST_F(Ldap, SearchesQueueOnTheirWorkerAndMayBeSorted)
{
    Receiver receiver;
    const auto unsorted = Action("ek");
    const auto sorted = Action("ek");
    sorted->SetSort(true);
    receiver.Start(unsorted.data());
    receiver.Start(sorted.data());
    ASSERT_TRUE(WaitForWorkers());

    ASSERT_EQ(receiver.results.size(), 2U);
    EXPECT_EQ(receiver.results[0].data(), unsorted.data());
    EXPECT_EQ(Outcome(unsorted), "Carl Ek=1001;bob Ek=100;bob Ek=070;");
    EXPECT_EQ(Outcome(sorted), "bob Ek=070;bob Ek=100;Carl Ek=1001;");
}

TEST_F(Ldap, KeysAreOnlyEverText)
{
    const std::pair<std::string, std::string> cases[] = {
        {"100", "bob Ek=100;Carl Ek=1001;bob Ek=070;"},
        {"no", "No Number=;"},
        {"desk (*) old", "Desk (*) old=2;"},
        {"*", ""},
        {"x)(cn=Carl", ""},
        {"\\43arl", ""},
        {std::string(49, 'L'), std::string(99, 'L') + "=3;"},
        {std::string(50, 'L'), "57"},
        {"", "56"},
    };
    for (const auto& [strKey, strOutcome] : cases)
    {
        EXPECT_EQ(Search(strKey), strOutcome) << strKey;
    }
}

TEST_F(Ldap, OptionsShapeTheHits)
{
    Set(ZENVORO_LDAP_OPTIONS_MAXHITS, 1);
    Set(ZENVORO_LDAP_OPTIONS_DISPALY_NAME, "%sn (%uid), %title");
    EXPECT_EQ(Search("ek"), "Ek (1)=1001;");
    Set(ZENVORO_LDAP_OPTIONS_DISPALY_NAME, "[%title]");
    Set(ZENVORO_LDAP_OPTIONS_NAME_FILTER, "(cn=*%)");
    EXPECT_EQ(Search("arl"), "Carl Ek=1001;");
}

TEST_F(Ldap, EachFailureHasItsCode)
{
    const auto writer = Action("ek");
    writer->SetRead(false);
    EXPECT_FALSE(TaskAction_ExecAction(writer.data()));
    EXPECT_EQ(Outcome(writer), "60");

    Set(ZENVORO_LDAP_OPTIONS_BASE, "dc=elsewhere");
    EXPECT_EQ(Search("ek"), "59");
    Set(ZENVORO_LDAP_OPTIONS_NAME_FILTER, "((cn=%");
    EXPECT_EQ(Search("ek"), "57");
    Set(ZENVORO_LDAP_OPTIONS_PASSWORD, "wrong");
    EXPECT_EQ(Search("ek"), "55");
    Set(ZENVORO_LDAP_OPTIONS_PASSWORD, LdapServer::PASSWORD);
    m_server.Stop();
    EXPECT_EQ(Search("ek"), "55");
}

TEST_F(Ldap, TlsNeedsATrustedServer)
{
    const auto searchBothWays = [](const LdapServer& server) {
        Set(ZENVORO_LDAP_OPTIONS_TLS_MODE, int{ZENVORO_LDAP_TLS_START});
        Set(ZENVORO_LDAP_OPTIONS_PORT, server.Port());
        const std::string strStartTls = Search("carl");
        Set(ZENVORO_LDAP_OPTIONS_TLS_MODE, int{ZENVORO_LDAP_TLS_LDAPS});
        Set(ZENVORO_LDAP_OPTIONS_PORT, server.TlsPort());
        return strStartTls + ' ' + Search("carl");
    };
    TestCertificate().Trust(TestCertificate::LDAP_TRUST_FOLDER);
    EXPECT_EQ(searchBothWays(m_server), "55 55");
    m_server.Certificate().Trust(TestCertificate::LDAP_TRUST_FOLDER);
    EXPECT_EQ(searchBothWays(m_server), "Carl Ek=1001; Carl Ek=1001;");

    const LdapServer misnamed({{"Carl Ek", "1001"}}, TestCertificate("DNS:elsewhere.invalid"));
    misnamed.Certificate().Trust(TestCertificate::LDAP_TRUST_FOLDER);
    EXPECT_EQ(searchBothWays(misnamed), "55 55");
}

TEST_F(Ldap, ASilentServerDoesNotHoldTheWorker)
{
    const LoopbackPort silent;
    silent.AcceptSilently();
    m_server.Certificate().Trust(TestCertificate::LDAP_TRUST_FOLDER);
    Set(ZENVORO_LDAP_OPTIONS_PORT, silent.Number());
    for (const int nMode : {ZENVORO_LDAP_TLS_NONE, ZENVORO_LDAP_TLS_LDAPS})
    {
        Set(ZENVORO_LDAP_OPTIONS_TLS_MODE, nMode);
        EXPECT_EQ(Search("carl"), "55");
    }
}

} // namespace
