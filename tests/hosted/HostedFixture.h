#pragma once

#include <phonesupport/PhoneFixture.h>
#include <testsupport/HttpServer.h>

#include <kva/DeviceFiles.h>
#include <protocol/SystemMessages.h>

using namespace testing;

/// Lines 0 to 2 have the users "u0" to "u2" on a scripted server, which accepts whatever it has no script for.
/// Tests that need calls or screens start the phone themselves.
class HostedFixture : public PhoneFixture
{
protected:
    static constexpr char USERS[] = "/com.broadsoft.xsi-actions/v2.0/user/";
    static constexpr char XMLNS[] = R"( xmlns="http://schema.broadsoft.com/xsi")";
    static constexpr char NIL[] = R"( xs:nil="true" xmlns:xs="http://www.w3.org/2001/XMLSchema-instance" />)";

    HostedFixture();

    /// Also forgets the directories that the phone fetches when it starts.
    void StartHostedPhone();
    static void Connect(int nLineID, const HttpServer& server, const char* pszScheme = "http");
    /// The path is below USERS.
    void Serve(const std::string& strPath, const HttpReply& reply) { m_server.Serve(USERS + strPath, reply); }

    /// Waits for the transfers, then gives those since the last take as "GET u0/calls".
    std::vector<std::string> TakeRequests();
    /// Of the newest of those, without its line ends and indentation.
    const std::string& TakenBody() const { return m_strBody; }
    /// Waits for the transfers, then gives the hosted notifications since the last take.
    std::vector<msgObject> TakeOutcomes();

    /// Waits until the held server has that many requests.
    bool WaitForRequests(size_t uCount);
    static std::vector<std::string> RequestFiles()
    {
        return DeviceFiles::List("/tmp", DeviceFiles::Kind::Files, "*_cmd*");
    }
    static void UnplugCable();

    HttpServer m_server;

private:
    std::string m_strBody;
};
