/*
 * Checks the registry calls, which keep items in ini files, from the side of several users of one
 * file: direct calls, open handles, other processes, hand edits and monitors. Writers must not
 * lose each other's changes, and a cached read has to follow a change wherever it came from. An
 * open handle gathers its changes until registryFlush puts them into the file beside what others
 * stored meanwhile. The monitor tests use RuntimeFixture, whose WaitUntil gives the callbacks time
 * to arrive.
 */
#include "OtherProcess.h"

#include <kva/DeviceFiles.h>
#include <kva/Registry.h>
#include <kva/RegistryMonitor.h>
#include <testsupport/RuntimeFixture.h>

#include <fstream>

namespace
{

// The fixture makes neither folder, so the first store has to create both.
constexpr char kFile[] = "/box/new/test.ini";

class RegistryTest : public testing::Test
{
    DeviceRoot m_root;
};

TEST_F(RegistryTest, SettersAnswerWhetherTheValueChangedAndWasStored)
{
    EXPECT_EQ(kvaGetRegistryInt(kFile, "s", "k", 7), 7);
    EXPECT_TRUE(kvaSetRegistryInt(kFile, "s", "k", 1));
    EXPECT_FALSE(kvaSetRegistryString(kFile, "s", "k", "1"));
    EXPECT_EQ(kvaGetProfileInt(kFile, "s", "k", 7), 1);

    // The first store made /box/new a folder and test.ini a file. Neither a folder nor a path
    // below a file can be written, and both must answer false.
    EXPECT_FALSE(kvaSetRegistryInt("/box/new", "s", "k", 1));
    EXPECT_FALSE(kvaSetRegistryInt("/box/new/test.ini/below", "s", "k", 1));
    EXPECT_FALSE(kvaSetRegistryString(nullptr, nullptr, nullptr, nullptr));
}

TEST_F(RegistryTest, AProfileItemCanBeAddedToAFileThatIsNotIni)
{
    ASSERT_TRUE(DeviceFiles::Replace("/values", "<list state=\"full\"/>"));
    EXPECT_TRUE(kvaSetProfileString("/values", "s", "k", "v"));
    EXPECT_STREQ(kvaGetProfileString("/values", "s", "k").c_str(), "v");
}

TEST_F(RegistryTest, TheCacheFollowsEveryKindOfChange)
{
    for (int i = 0; i < 10; ++i)
    {
        // Each value is a single digit, so from the second turn on the file keeps its size, and a
        // cache that looked at the size alone would miss the change.
        InOtherProcess([i] { return kvaSetRegistryInt(kFile, "s", "k", i); });
        EXPECT_EQ(kvaGetRegistryInt(kFile, "s", "k", -1), i);
    }

    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the read. This write goes past the registry code, which gets no notice of it.
    std::ofstream(DeviceFiles::HostPath(kFile)) << "[s]\nk = edited by hand\n";
    EXPECT_STREQ(kvaGetRegistryString(kFile, "s", "k").c_str(), "edited by hand");

    ASSERT_TRUE(DeviceFiles::RemoveTree("/box"));
    EXPECT_EQ(kvaGetRegistryInt(kFile, "s", "k", -1), -1);
}

TEST_F(RegistryTest, ProcessesThatWriteOneFileLoseNoChange)
{
    constexpr int kCount = 40;
    const auto write = [](const char* pszSection) {
        bool bStored = true;
        for (int i = 0; i < kCount; ++i)
            bStored &= kvaSetRegistryInt(kFile, pszSection, std::to_string(i).c_str(), i);
        return bStored;
    };
    {
        // Both children run while the parent writes its own section. Their destructors wait for
        // them at the end of this block, so the block has to close before the values are read.
        const OtherProcess first([&] { return write("first"); });
        const OtherProcess second([&] { return write("second"); });
        EXPECT_TRUE(write("own"));
    }

    // Three writers with 40 items each make 120. A writer that saved over a file changed since its
    // read would drop some of them.
    for (const char* pszSection : {"first", "second", "own"})
    {
        for (int i = 0; i < kCount; ++i)
            ASSERT_EQ(kvaGetRegistryInt(kFile, pszSection, std::to_string(i).c_str(), -1), i) << pszSection;
    }
}

TEST_F(RegistryTest, AHandleStoresItsChangesAtTheFlushBesideThoseOfOthers)
{
    regSection* pSection = registryOpen(kFile, "s");
    // A doubled slash and another case still name the same section, so the same handle comes back.
    EXPECT_EQ(registryOpen("/box//new/test.ini", "S"), pSection);
    EXPECT_TRUE(registrySetString(pSection, "text", "abcdef"));
    EXPECT_FALSE(registrySetString(pSection, "text", "abcdef"));
    // Nothing has been flushed yet, so the file does not exist, and profileOpen answers null where
    // registryOpen gave a handle.
    EXPECT_EQ(profileOpen(kFile), nullptr);

    char szShort[4];
    // Four bytes hold "abc" and the terminator. A shortened text still counts as found.
    EXPECT_TRUE(registryGetString(pSection, "text", szShort, sizeof(szShort)));
    EXPECT_STREQ(szShort, "abc");

    // Stored by a direct call while the handle holds an unsaved change. The flush has to add
    // "text" to the file as it is now; writing the handle's older view would lose "number".
    ASSERT_TRUE(kvaSetRegistryInt(kFile, "s", "number", 5));
    EXPECT_TRUE(registryFlush(pSection));
    EXPECT_EQ(DeviceFiles::Read(kFile), "[s]\nnumber = 5\ntext = abcdef\n");
    EXPECT_FALSE(registrySetInt(pSection, "number", 5));
}

TEST_F(RegistryTest, AFailedFlushDropsTheChanges)
{
    // A folder at the file's path makes the flush fail. The pending 1 must go with it, so that
    // reads show what is stored, here nothing and hence the default 7.
    ASSERT_TRUE(DeviceFiles::MakeFolders(kFile));
    regSection* pSection = registryOpen(kFile, "s");
    EXPECT_TRUE(registrySetInt(pSection, "k", 1));
    EXPECT_FALSE(registryFlush(pSection));
    EXPECT_EQ(registryGetInt(pSection, "k", 7), 7);
}

struct ChangeCounter : chMsgProcesser
{
    void OnChange(msgObject&) { ++nChanges; }
    int nChanges = 0;
};

using RegistryMonitorTest = RuntimeFixture;

TEST_F(RegistryMonitorTest, CallsBackOnlyForTheSectionThatChanged)
{
    // Both counters are declared before the monitor and so outlive it, as it holds pointers to
    // them.
    ChangeCounter watched;
    ChangeCounter other;
    chRegistryMonitor monitor;
    ASSERT_TRUE(monitor.MonitorSection(kFile, "watched", &watched, &ChangeCounter::OnChange));
    ASSERT_TRUE(monitor.MonitorSection(kFile, "other", &other, &ChangeCounter::OnChange));

    kvaSetRegistryInt(kFile, "other", "k", 1);
    ASSERT_TRUE(WaitUntil([&] { return other.nChanges == 1; }));
    EXPECT_EQ(watched.nChanges, 0);

    // Appended by hand, past the registry calls. The whole file changes, but the count for "other"
    // must stay at 1, so the monitor has to tell sections apart.
    std::ofstream(DeviceFiles::HostPath(kFile), std::ios::app) << "[watched]\nk = 2\n";
    ASSERT_TRUE(WaitUntil([&] { return watched.nChanges == 1; }));
    EXPECT_EQ(other.nChanges, 1);
}

TEST_F(RegistryMonitorTest, ACallbackMayDestroyTheMonitor)
{
    int nLaterCalls = 0;
    auto pMonitor = std::make_unique<chRegistryMonitor>();
    // Both callbacks wait for the same section, so one change makes both due. The first destroys
    // the monitor in the middle of that round, and the second must then not run.
    ASSERT_TRUE(pMonitor->MonitorSection(kFile, "s", [&] { pMonitor.reset(); }));
    ASSERT_TRUE(pMonitor->MonitorSection(kFile, "s", [&] { ++nLaterCalls; }));

    kvaSetRegistryInt(kFile, "s", "k", 1);
    ASSERT_TRUE(WaitUntil([&] { return pMonitor == nullptr; }));
    EXPECT_EQ(nLaterCalls, 0);
}

} // namespace
