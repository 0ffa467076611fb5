#pragma once

#include <phonesupport/PhoneFixture.h>
#include <testsupport/HttpServer.h>

struct EntryPoint;

/// The running phone that an entry point feeds, with account 0 registered. It lives for all the inputs of a process.
class FuzzPhone : public PhoneFixture
{
public:
    static constexpr int CALL_ID = 77;

    void Start(const EntryPoint& entry);
    /// Feeds one input, lets the workers finish, ends all calls and returns to the idle screen.
    void Feed(const EntryPoint& entry, const std::string& strInput);

    /// CALL_ID rings, with these bytes as the caller's record or else from an ordinary caller. Gives the phone's reply.
    int Ring(std::string_view caller = {});
    /// CALL_ID is answered and established.
    void Talk();

    /// On loopback; started at the first use.
    HttpServer& Server();

private:
    void EndAllCalls();

    std::optional<HttpServer> m_server;
};
