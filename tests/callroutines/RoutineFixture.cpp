/*
 * Holds the longer helpers of the fixture and the functions that Spy watches. The two park
 * functions are defined here and just record a line of text, which tests find by its beginning,
 * such as "park".
 */
#include "RoutineFixture.h"

#include <factorytest/TestMode.h>
#include <holdbay/CallParkApi.h>
#include <workers/TaskAction.h>

SPY_ON(void, voice_PlayTone, (TONE_TYPE eTone, int nMs, CHANNEL_MODE eMode, int nFlag), (eTone, nMs, eMode, nFlag))
SPY_ON(void, voice_PlayToneInTalk, (TONE_TYPE eTone, int nMs, CHANNEL_MODE eMode), (eTone, nMs, eMode))
SPY_ON(void, TestMode_TestBegin, (), ())
SPY_ON(bool, TaskAction_ExecAction, (NS_TA::CTaskAction * pAction), (pAction))

// There is no hosted server here, so these requests go no further.

void callPark_CallPark(int nCallId, const chString& strExtension, const chString& strRemote, int nAccountId)
{
    Spy::Detail::Record(
        fmtString("park %d %s %s %d", nCallId, strExtension.c_str(), strRemote.c_str(), nAccountId).str());
}

void callPark_RetrieveCallPark(const chString& strExtension, int nAccountId)
{
    Spy::Detail::Record(fmtString("retrieve %s %d", strExtension.c_str(), nAccountId).str());
}

void RoutineFixture::EnablePasswordDialling()
{
    // For example, 91234200 is logged as 9****200.
    Set(cfg::EnablePSWDial, 1);
    Set(cfg::PSWDialPrefix, "9");
    Set(cfg::PSWDialLength, 4);
}

std::string RoutineFixture::LastTarget(unsigned uRequest)
{
    return Sip().Count(uRequest) > 0 ? Sip().Last(uRequest).ExtraText() : "";
}

std::string RoutineFixture::RingingFile()
{
    return Vpm().Count(VPM_MSG_RING) > 0 ? Vpm().Last(VPM_MSG_RING).ExtraText() : "";
}

AssertionResult RoutineFixture::IsSentAfter(int iMilliseconds, unsigned uRequest)
{
    // Requests sent earlier do not count. For 12000 ms, the first 11999 must bring nothing new and
    // the last one must bring the request.
    const size_t uBefore = Sip().Count(uRequest);
    Advance(iMilliseconds - 1);
    if (Sip().Count(uRequest) != uBefore)
        return AssertionFailure() << "it went out early";

    Advance(1);
    return Sip().Count(uRequest) > uBefore ? AssertionSuccess() : AssertionFailure() << "it has not gone out";
}

void RoutineFixture::StartOver()
{
    Sessions().ExitAllSession(nullptr);
    Advance(100);
    // Comes last, so that what the ending sessions send, at once or within the 100 ms, is dropped
    // too.
    Forget();
}
