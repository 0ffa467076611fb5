#include "LinesFixture.h"

#include <protocol/SipRequests.h>

using namespace std::string_view_literals;
using namespace testing;

namespace
{

constexpr int CALL = 77;

const struct Request
{
    bool (*pSend)(const CAccount&);
    unsigned uMessage;
    int wParam;
    int lParam;
    std::string_view extra = {};
} REQUESTS[] = {
    {[](const CAccount& a) { return a.CallInvite(CALL, AV_AUDIO, 132, "sip:alice@fe80::1"); }, SIP_REQ_INVITE, CALL,
     133, "sip:alice@[fe80::1]\0"sv},
    {[](const CAccount& a) { return a.CallHangUp(CALL); }, SIP_REQ_HANG_UP, CALL, 0},
    {[](const CAccount& a) { return a.SendDTMF(CALL, '#'); }, SIP_REQ_DTMF, CALL, 11},
    {[](const CAccount& a) { return a.SendDTMF(CALL, 'B'); }, SIP_REQ_DTMF, CALL, 13},
    {[](const CAccount& a) { return a.SendDTMF(CALL, 'b'); }, SIP_REQ_DTMF, CALL, 'b'},
    {[](const CAccount& a) { return a.SendIFrameRequest(CALL); }, SIP_REQ_DTMF, CALL, 20, "refresh"},
    {[](const CAccount& a) { return a.SetHold(CALL, true, true); }, SIP_REQ_HOLD, CALL, 3},
    {[](const CAccount& a) { return a.SetHold(CALL, false); }, SIP_REQ_HOLD, CALL, 0},
    {[](const CAccount& a) { return a.AcceptCall(CALL, AV_DEFAULT); }, SIP_REQ_ACCEPT, CALL, 0},
    {[](const CAccount& a) { return a.AcceptCall(CALL, AV_VIDEO); }, SIP_REQ_ACCEPT, CALL, 1},
    {[](const CAccount& a) { return a.RefuseCall(CALL); }, SIP_REQ_REFUSE, CALL, 0},
    {[](const CAccount& a) { return a.RequestForward(CALL, "1@192.0.2.1"); }, SIP_REQ_FORWARD, CALL, 0,
     "1@192.0.2.1\0"sv},
    {[](const CAccount& a) { return a.RequestTransfer(CALL, -1, "1@[::1]:5060"); }, SIP_REQ_TRANSFER, CALL, -1,
     "1@[::1]:5060\0"sv},
    {[](const CAccount& a) { return a.SendTextMessage("sip:1@pbx", "Hello"); }, SIP_REQ_TEXT_MESSAGE, 5, 9,
     "Hellosip:1@pbx\0"sv},
    {[](const CAccount& a) { return a.SendInfoRequest(CALL, 3, "a\0b"); }, SIP_REQ_INFO, CALL, 0, "a\0b"sv},
};

} // namespace

using SipRequests = LinesFixture;

TEST_F(SipRequests, ReachTheAccountsOwnClientInTheirWireForm)
{
    configParser_SetConfigString(cfg::IFrameData, "refresh");
    StartRegistered();

    for (const Request& request : REQUESTS)
    {
        EXPECT_TRUE(request.pSend(Account(1)));
        const msgObject msg = SipClient(1).Received().Last(request.uMessage);
        EXPECT_THAT(msg, IsMessage(request.uMessage, request.wParam, request.lParam));
        EXPECT_THAT(msg.ExtraBytes(), ElementsAreArray(request.extra)) << std::hex << request.uMessage;
    }
    EXPECT_THAT(SipClient(0).Received().All(), IsEmpty());
}

TEST_F(SipRequests, FailWithoutTheClientOrAText)
{
    StartRegistered();
    EXPECT_FALSE(Account(1).SendTextMessage(nullptr, "Hello"));
    EXPECT_FALSE(Account(1).CallInvite(CALL, AV_AUDIO, 0, nullptr));

    SipClient(1).Stop();
    for (const Request& request : REQUESTS)
        EXPECT_FALSE(request.pSend(Account(1))) << std::hex << request.uMessage;
}
