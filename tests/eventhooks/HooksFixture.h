#pragma once

#include <phonesupport/PhoneFixture.h>
#include <testsupport/HttpServer.h>

#include <misc/CharField.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRecords.h>
#include <protocol/SystemMessages.h>

using namespace testing;

/// A phone with the accounts 200 and 201 on "pbx.test", open to remote control, and a web server that takes anything.
class HooksFixture : public PhoneFixture
{
protected:
    static constexpr int CALL_ID = 77;

    HooksFixture()
    {
        AddAccount(0, "200", "pbx.test");
        AddAccount(1, "201", "pbx.test");
        configParser_SetConfigInt(cfg::AURIShowMsgBoxEnable, 0);
        m_server.Serve("/*", "fine");
    }

    void Request(const std::string& strText) { Post(PHONE_MSG_ACTION_URI, 0, 0, AsExtra(strText)); }

    void Ring(const std::string& strNumber, const std::string& strName = "", const std::string& strServer = "pbx.test")
    {
        sipua_ext_user_info_t caller{};
        CopyToField(caller.user.user_name, strNumber);
        CopyToField(caller.user.display_name, strName);
        CopyToField(caller.user.server_name, strServer);
        Send(PHONE_MSG_CALL_INCOME, CALL_ID, 0, AsExtra(caller));
    }

    std::string ServerAddress() const { return "127.0.0.1:" + std::to_string(m_server.Port()); }

    /// What has been fetched since the last take.
    std::vector<std::string> TakeFetched()
    {
        EXPECT_TRUE(WaitForWorkers());
        std::vector<std::string> vecTargets;
        for (const HttpRequest& request : m_server.Requests())
        {
            EXPECT_EQ(request.strMethod, "GET");
            vecTargets.push_back(request.strTarget);
        }
        m_server.ClearRequests();
        return vecTargets;
    }

    HttpServer m_server;
};
