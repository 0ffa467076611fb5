#include "WorkersFixture.h"

#include <csignal>
#include <sys/resource.h>

using namespace std::string_literals;

namespace
{

class LocalFile : public WorkersFixture
{
protected:
    static chReferObjectT<CLocalFileAction> Writer(const std::string& strPath, const std::string& strContent)
    {
        auto action = Make<CLocalFileAction>(strPath);
        action->SetRead(false);
        action->SetFileContent(strContent);
        return action;
    }
};

TEST_F(LocalFile, WritesAndReadsBackUpToTheFirstZero)
{
    Root().Write("/tmp/f", "something much longer");
    EXPECT_EQ(Run(Writer("/tmp/f", "abc\0def"s)), 0);
    EXPECT_EQ(Root().Read("/tmp/f"), "abc\0def"s);

    const auto reader = chReferObjectT<CLocalFileAction>::Adopt(TaskAction_CreateLocalFileAction("/tmp/f"));
    EXPECT_EQ(Run(reader), 0);
    EXPECT_EQ(reader->GetFileContent(), "abc");
}

TEST_F(LocalFile, EachFailureHasItsCode)
{
    Root().Write("/tmp/empty", "");
    for (const auto& [pszPath, nError] : {std::pair{"", 42}, {"/tmp/missing", 43}, {"/tmp/empty", 45}})
    {
        const auto reader = Make<CLocalFileAction>(pszPath);
        reader->SetFileContent("before");
        EXPECT_EQ(Run(reader), nError) << pszPath;
        EXPECT_EQ(reader->GetFileContent(), "before");
    }
    EXPECT_EQ(Run(Writer("", "x")), 42);
    EXPECT_EQ(Run(Writer("/no/such/folder", "x")), 43);
    EXPECT_EQ(Run(Writer("/tmp/f", "")), 44);
}

TEST_F(LocalFile, AWriteIsReportedOnceEitherWay)
{
    Receiver receiver;
    const auto writer = Writer("/tmp/f", "x");
    writer->SetCallback(&receiver);
    Run(writer);
    EXPECT_EQ(receiver.results.size(), 1U);

    receiver.Start(writer.data());
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_EQ(receiver.results.size(), 2U);
}

TEST_F(LocalFile, AFullDiskIsAFailureThatKeepsTheOldFile)
{
    Receiver receiver;
    Root().Write("/tmp/f", "old");
    const auto writer = Writer("/tmp/f", std::string(100, 'x'));
    writer->SetCallback(&receiver);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{10, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const int nError = Run(writer);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(nError, 80);
    EXPECT_TRUE(receiver.results.empty());
    EXPECT_EQ(Root().Read("/tmp/f"), "old");
}

} // namespace
