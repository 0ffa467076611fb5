#include "WorkersFixture.h"

#include <kva/Registry.h>
#include <paramdb/ConfigFiles.h>
#include <protocol/SystemMessages.h>
#include <testsupport/HttpServer.h>
#include <workers/RingFileAction.h>

namespace
{

class Ring : public WorkersFixture
{
protected:
    static chReferObjectT<CRingFileAction> Find(const std::string& strUrl, const std::string& strAlertInfo)
    {
        auto action = chReferObjectT<CRingFileAction>::Adopt(TaskAction_CreateRingFileAction(strUrl.c_str()));
        action->SetExtraInfo(strAlertInfo);
        Run(action);
        return action;
    }
};

TEST_F(Ring, TheTableFollowsItsOwnConfigurationSection)
{
    CTaskActionThreadManager::GetInstance();
    kvaSetRegistryString(cfg::kUserIni, "AlertInfo3", "Text", "door-back");
    kvaSetRegistryInt(cfg::kUserIni, "AlertInfo3", "Ringer", 6);
    kvaSetRegistryString(cfg::kUserIni, "AlertInfo0", "Text", "door");
    kvaSetRegistryString(cfg::kUserIni, "AlertInfo9", "Text", std::string(200, 'a').c_str());
    kvaSetRegistryInt(cfg::kUserIni, "AlertInfo9", "Ringer", 4);
    Broadcast(BROAD_MSG_CONFIG_CHANGE, 56);
    EXPECT_EQ(Find("", "door")->GetTaskActionErrorType(), 80);

    Broadcast(BROAD_MSG_CONFIG_CHANGE, 57);
    const auto action = Find("http://host.invalid/ring.wav", "info=Door-Back");
    EXPECT_EQ(action->GetTaskActionErrorType(), 0);
    EXPECT_EQ(action->GetRingIndex(), 6);
    EXPECT_EQ(action->GetLocalSavedPath(), "");
    EXPECT_EQ(Find("", "door")->GetRingIndex(), 1);
    EXPECT_EQ(Find("", std::string(125, 'a'))->GetRingIndex(), 4) << "the table keeps 125 characters of a text";
}

TEST_F(Ring, CallsThatRingTogetherKeepTheirOwnDownloads)
{
    HttpServer server;
    server.Serve("/a.wav", "RIFF a");
    server.Serve("/b.wav", "RIFF b");
    const auto first = Find(server.Url("/a.wav"), "");
    const auto second = Find(server.Url("/b.wav"), "unknown");
    EXPECT_EQ(first->GetTaskActionErrorType(), 0);
    EXPECT_EQ(first->GetRingIndex(), -1);
    EXPECT_EQ(Root().Read(first->GetLocalSavedPath()), "RIFF a");
    EXPECT_EQ(Root().Read(second->GetLocalSavedPath()), "RIFF b");

    EXPECT_EQ(Find(server.Url('/' + std::string(600, 'a')), "")->GetTaskActionErrorType(), 80);
    EXPECT_EQ(server.Url(server.LastRequest().strTarget).size(), 499U);

    for (const std::string& strUrl : {server.Url("/missing.wav"), std::string("file:///etc/passwd")})
    {
        const auto failed = Find(strUrl, "");
        EXPECT_EQ(failed->GetTaskActionErrorType(), 80) << strUrl;
        EXPECT_EQ(failed->GetLocalSavedPath(), "");
    }
    first->SetRead(false);
    EXPECT_EQ(Run(first), 46);
}

TEST_F(Ring, ARingBeyondTheLimitsIsNotSaved)
{
    HttpServer server;
    server.Serve("/0.wav", "RIFF");
    for (int nHop = 1; nHop <= 6; ++nHop)
        server.Serve('/' + std::to_string(nHop) + ".wav",
                     HttpReply::Redirect(server.Url('/' + std::to_string(nHop - 1) + ".wav")));
    server.Serve("/large.wav", std::string(1024 * 1024 + 1, 'x'));
    const std::pair<const char*, int> cases[] = {{"/5.wav", 0}, {"/6.wav", 80}, {"/large.wav", 80}};
    for (const auto& [pszPath, nError] : cases)
    {
        const auto action = Find(server.Url(pszPath), "");
        EXPECT_EQ(action->GetTaskActionErrorType(), nError) << pszPath;
        EXPECT_EQ(action->GetLocalSavedPath().empty(), nError != 0) << pszPath;
    }
}

} // namespace
