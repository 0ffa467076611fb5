#include "HostedFixture.h"

#include <board/BoardSimulator.h>
#include <holdbay/CallParkApi.h>
#include <hostedfeatures/CallControlApi.h>
#include <misc/Text.h>

HostedFixture::HostedFixture()
{
    m_server.Serve("/*", "");
    for (const int nLineID : {0, 1, 2})
        Connect(nLineID, m_server);
}

void HostedFixture::StartHostedPhone()
{
    AddAccount(0, "100");
    configParser_SetAccountString(cfg::AccountRegisterName, 0, "100");
    StartPhone();
    TakeRequests();
}

void HostedFixture::Connect(int nLineID, const HttpServer& server, const char* pszScheme)
{
    configParser_SetAccountString(cfg::AccountBroadsoftXSIServerType, nLineID, pszScheme);
    configParser_SetAccountString(cfg::AccountBroadsoftXSIHostAddr, nLineID, "127.0.0.1");
    configParser_SetAccountInt(cfg::AccountBroadsoftXSIPort, nLineID, server.Port());
    configParser_SetAccountString(cfg::AccountBroadsoftXSIUserID, nLineID, "u" + std::to_string(nLineID));
    configParser_SetAccountString(cfg::AccountBroadsoftXSIPassword, nLineID, "secret" + std::to_string(nLineID));
}

std::vector<std::string> HostedFixture::TakeRequests()
{
    EXPECT_TRUE(WaitForWorkers());
    std::vector<std::string> vecRequests;
    for (const HttpRequest& request : m_server.Requests())
        vecRequests.push_back(request.strMethod + ' ' + CommonAPI_TranslateString(request.strTarget, USERS, ""));

    // Has to come before ClearRequests, which drops the request. Without newlines and tabs, a test
    // can match neighbouring elements as one string.
    m_strBody = m_server.LastRequest().strBody;
    std::erase_if(m_strBody, [](char ch) { return ch == '\n' || ch == '\t'; });
    m_server.ClearRequests();
    return vecRequests;
}

std::vector<msgObject> HostedFixture::TakeOutcomes()
{
    EXPECT_TRUE(WaitForWorkers());
    // Clear also drops notifications outside this range, so a test must look for those before it
    // takes the outcomes.
    std::vector<msgObject> vecOutcomes = Notifications().InRange(CALLPARK_MSG_PARKED, GNF_NOTIFY_FAILED);
    Notifications().Clear();
    return vecOutcomes;
}

bool HostedFixture::WaitForRequests(size_t uCount)
{
    return WaitUntil([&] { return m_server.Requests().size() >= uCount; });
}

void HostedFixture::UnplugCable()
{
    // Reads the current inputs first so that the other ones keep their values.
    BoardSimulator::Inputs board = BoardSimulator::GetInputs();
    board.bCableConnected = false;
    BoardSimulator::SetInputs(board);
}
