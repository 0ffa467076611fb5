/*
 * Makes calls to the phone and checks which file they ring with, read from the newest ring message
 * to the voice service. The choice is tested from a ring name in the call down to the account's
 * ring and the phone's own, then for a ring URL and for a contact's ring. Tests with a URL hold
 * the test server's answer back, so that the silent wait can be seen before the worker finishes.
 */
#include "RoutineFixture.h"

#include <contacts/ContactGeneralModel.h>
#include <misc/CharField.h>
#include <testsupport/HttpServer.h>

namespace NS_TA
{
class CTaskAction;
}

namespace
{
const std::string SOUNDS = "/phone/resource/sysdata/sound/";
}

class RingChoice : public RoutineFixture
{
protected:
    void RingWithUrl(const std::string& strUrl)
    {
        sipua_ext_user_info_t caller = Caller("200");
        CopyToField(caller.ring_source, "Alert-Info");
        CopyToField(caller.urls, strUrl);
        Ring(77, caller);
    }
};

TEST_F(RingChoice, AlertInfoComesBeforeTheAccountAndTheAccountBeforeThePhone)
{
    const std::string strWave = Root().Read(SOUNDS + "Ring1.wav");
    Root().Write("/data/userdata/sound/Ring3.wav", strWave);
    Root().Write("/phone/resource/sysdata/ring/Cadence.wav", strWave);
    // The cases name Ring4.wav nowhere else, so where it is expected the choice has fallen through
    // to the phone's setting.
    Set(cfg::CurrentRing, "Ring4.wav");

    // Index 0 and an index too large for 32 bits select nothing, so the account's ring decides;
    // "Common" and a file that does not exist pass the choice on to the phone.
    const struct
    {
        const char* pszRingName;
        int iAlertInfo;
        const char* pszAccountRing;
        std::string strExpected;
    } cases[] = {
        {"ringtone-2", 0, "Ring1.wav", SOUNDS + "Ring2.wav"},
        {"MyMelody3", 0, "", "/data/userdata/sound/Ring3.wav"},
        {"Bellcore-dr1", 0, "", SOUNDS + "Ring1.wav"},
        {"Bellcore-dr1", 1, "", "/phone/resource/sysdata/ring/Cadence.wav"},
        {"Bellcore-dr2", 1, "", SOUNDS + "Ring2.wav"},
        {"ringtone-0", 0, "Ring2.wav", SOUNDS + "Ring2.wav"},
        {"ringtone-99999999999", 0, "Common", SOUNDS + "Ring4.wav"},
        {"", 0, "Missing.wav", SOUNDS + "Ring4.wav"},
    };
    for (const auto& test : cases)
    {
        Set(cfg::AlertInfo, test.iAlertInfo);
        configParser_SetAccountString(cfg::AccountRingFile, 0, test.pszAccountRing);
        sipua_ext_user_info_t caller = Caller("200");
        CopyToField(caller.ring_name, test.pszRingName);
        Ring(77, caller);
        EXPECT_EQ(RingingFile(), test.strExpected) << test.pszRingName;
        // The next case uses id 77 again and must not read this case's ring message.
        StartOver();
    }
}

TEST_F(RingChoice, ACallWithARingUrlWaitsForTheDownload)
{
    HttpServer server;
    const std::string strWave = Root().Read(SOUNDS + "Ring2.wav");
    server.Serve("/ring.wav", strWave);
    server.Hold();
    RingWithUrl(server.Url("/ring.wav"));
    EXPECT_EQ(RingingFile(), "");

    server.Release();
    ASSERT_TRUE(WaitForWorkers());
    // The download's file name is not fixed here, so the test checks that it lies outside the
    // sound folder and holds the served bytes.
    EXPECT_THAT(RingingFile(), Not(StartsWith(SOUNDS)));
    EXPECT_TRUE(Root().Read(RingingFile()) == strWave);
    StartOver();

    RingWithUrl(server.Url("/missing.wav"));
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_EQ(RingingFile(), SOUNDS + "Ring1.wav");
}

TEST_F(RingChoice, ADownloadThatOutlastsItsCallRingsNothing)
{
    HttpServer server;
    server.Serve("/ring.wav", Root().Read(SOUNDS + "Ring2.wav"));
    server.Hold();
    RingWithUrl(server.Url("/ring.wav"));
    RemoteHangUp(77);
    Advance(10);

    server.Release();
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_EQ(RingingFile(), "");
}

TEST_F(RingChoice, ADownloadThatCannotStartDoesNotSilenceTheCall)
{
    // With the task refused no worker will ever report back, so the ring has to start at once,
    // without waiting for workers.
    Spy::Replace("TaskAction_ExecAction", [](NS_TA::CTaskAction*) { return false; });
    RingWithUrl("http://192.0.2.1/ring.wav");
    EXPECT_EQ(RingingFile(), SOUNDS + "Ring1.wav");
}

TEST_F(RingChoice, AContactsRingBeatsAlertInfoAndSparesTheDownload)
{
    ASSERT_GE(NS_DIRECTORY::CContactGeneralModel::GetInstance()->AddContact({.m_strDisplayName = "Ann",
                                                                             .m_strGroupName = "All Contacts",
                                                                             .m_strOfficeNumber = "200",
                                                                             .m_strRing = SOUNDS + "Ring3.wav"}),
              0);
    HttpServer server;
    RingWithUrl(server.Url("/ring.wav"));
    EXPECT_EQ(RingingFile(), SOUNDS + "Ring3.wav");

    // A download started by mistake could still be on its way; waiting first makes the empty
    // request list meaningful.
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_THAT(server.Requests(), IsEmpty());
}
