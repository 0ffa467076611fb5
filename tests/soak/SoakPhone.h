#pragma once

#include <phonesupport/PhoneFixture.h>

/// The ordinary tests run a short form of each soak test; `./test soak` sets $PHONE_SOAK for the long one.
int ShortOrLong(int nShort, int nLong);

/// The whole phone with one account, worked by its keys, and the test as the SIP stack.
class SoakPhone : public PhoneFixture
{
public:
    /// Runs one life of the phone in a child process, on a root that the caller has shared and that outlasts it.
    /// The body starts the phone. Gives the exit status: 0 when every expectation held, 128 plus a fatal signal.
    static int Live(const std::function<void(SoakPhone&)>& body);
    /// From within the body: ends the child at once, without the phone's shut-down.
    [[noreturn]] static void EndLife();

    void Start();

    /// These give the call's id. The account may also be the PSTN line.
    int Ring(const std::string& strNumber, int iAccountId = 0);
    int Answer(const std::string& strNumber, int iAccountId = 0);
    int Dial(const std::string& strNumber);

    void Establish(int iCallID);
    /// The far end hangs up, and the closing screen has its time.
    void HangUp(int iCallID);

    /// A whole call, from the idle screen and back to it.
    void ExpectToTakeACall(int iAccountId = 0);

private:
    int m_iNextCallID = 1000;
};
