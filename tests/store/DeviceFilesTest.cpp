/*
 * Checks the file layer on a device root of its own: how paths map into the root, how a save
 * replaces a file whole or not at all, and how reads, copies and listings treat odd files. Broken
 * saves are produced for real, by a child process with a file size limit of 16 bytes that tries to
 * write 100. One such child survives and sees the failure; others are killed in the middle and
 * leave litter for RemoveLeftovers. Content is often given with zero bytes in it, so that code
 * which stops at a terminator is found out.
 */
#include "OtherProcess.h"

#include <kva/DeviceFiles.h>
#include <kva/FindFile.h>
#include <testsupport/DeviceRoot.h>
#include <testsupport/FileOfUntoldSize.h>

#include <gmock/gmock.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::string_literals;
using namespace DeviceFiles;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class DeviceFilesTest : public testing::Test
{
protected:
    // Saves do not make missing folders, as the failed save to /box/missing shows, so the tests
    // need this one first.
    DeviceFilesTest() { MakeFolders("/box"); }

    DeviceRoot m_root;
};

TEST_F(DeviceFilesTest, NoPathClimbsOutOfTheRoot)
{
    // Empty and "." parts vanish, and ".." stops at the root instead of leaving it. A trailing
    // space and a name that merely begins with two dots are ordinary characters and stay.
    const std::pair<const char*, const char*> cases[] = {
        {"/config//certs/./ca/", "/config/certs/ca"},
        {"/tmp/../../../etc/passwd", "/etc/passwd"},
        {"../x", "/x"},
        {"/a/b/../..", "/"},
        {"/tmp/status ", "/tmp/status "},
        {"/a/..b", "/a/..b"},
    };
    for (const auto& [pszPath, pszExpected] : cases)
        EXPECT_EQ(HostPath(pszPath), m_root.HostFolder() + pszExpected);

    EXPECT_FALSE(Exists(""));
    // As a C string this path would end at the zero byte and name /box/a, so it has to be refused.
    EXPECT_FALSE(Replace("/box/a\0b"s, "x"));
    // This path resolves to the root itself, which must not be removed. That /box still exists
    // proves it was not.
    EXPECT_FALSE(RemoveTree("/box/.."));
    EXPECT_TRUE(Exists("/box"));
}

TEST_F(DeviceFilesTest, AFailedReplaceLeavesTheOldFileAndNoLitter)
{
    ASSERT_TRUE(Replace("/box/file", "old\0bytes"s));
    // The size limit holds for a whole process and its hard part can't be raised again without
    // privilege, hence the child. With SIGXFSZ ignored, the write past 16 bytes returns an error
    // instead of killing the process, so Replace can report it.
    InOtherProcess([] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fullDisk = {16, 16};
        return setrlimit(RLIMIT_FSIZE, &fullDisk) == 0 && !Replace("/box/file", std::string(100, 'x'));
    });
    EXPECT_FALSE(Replace("/box/missing/file", "x"));

    EXPECT_EQ(Read("/box/file"), "old\0bytes"s);
    // Three letters, the zero byte and five letters make 9; a size taken up to the terminator
    // would be 3.
    EXPECT_EQ(Size("/box/file"), 9U);
    // Unfinished saves have names that begin with a dot, as the leftovers in the next tests do.
    EXPECT_THAT(List("/box", Kind::Files, ".*"), IsEmpty());
}

/// The process dies of a full disk in the middle of writing, as by a power cut.
void DieReplacing(std::string_view path)
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        // Here SIGXFSZ keeps its default action, so the write past byte 16 kills the child before
        // Replace can tidy up.
        const rlimit fullDisk = {16, 16};
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        Replace(path, std::string(100, 'x'));
        // Reached only if the signal did not come; the check of the status then fails, as the
        // child ended normally.
        _exit(0);
    }
    int nStatus = 0;
    ASSERT_EQ(waitpid(pid, &nStatus, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == SIGXFSZ) << nStatus;
}

TEST_F(DeviceFilesTest, AFileRemovesTheLeftoversOfItsOwnCutSavesAndNothingElse)
{
    ASSERT_TRUE(Replace("/box/file", "old"));
    DieReplacing("/box/file");
    DieReplacing("/box/file");
    DieReplacing("/box/file.bak");
    // The leftover of file.bak belongs to another file, so it goes on the list of what must
    // survive the clean-up of file.
    std::vector<std::string> vecKept = List("/box", Kind::Files, ".file.bak.*");
    ASSERT_EQ(vecKept.size(), 1U);
    ASSERT_TRUE(Replace("/box/file.new-abcdef", "keep"));
    // Each name misses the pattern of a leftover, ".file.new-" and six characters, in one way: no
    // ending, five or seven characters, a dot among them, or a different beginning.
    for (const char* pszName :
         {".file", ".file.new-", ".file.new-abcde", ".file.new-abcdefg", ".file.new-ab.def", ".x.file.new-abcdef"})
    {
        ASSERT_TRUE(Replace("/box/"s + pszName, "keep"));
        vecKept.emplace_back(pszName);
    }
    // The name fits exactly, with six letters after the dash, so only its being a folder protects
    // it.
    ASSERT_TRUE(MakeFolders("/box/.file.new-folder"));
    // Two real leftovers and four of the near misses begin with ".file.new-". The folder is not
    // counted, as the listing asks for files.
    ASSERT_EQ(List("/box", Kind::Files, ".file.new-*").size(), 2U + 4U);

    // The doubled slash checks that the path is put in order before names are compared.
    EXPECT_EQ(RemoveLeftovers("/box//file"), 2U);
    EXPECT_EQ(Read("/box/file"), "old");
    EXPECT_THAT(List("/box", Kind::Files, "*"), testing::UnorderedElementsAre("file", "file.new-abcdef"));
    EXPECT_THAT(List("/box", Kind::Files, ".*"), testing::UnorderedElementsAreArray(vecKept));
    EXPECT_TRUE(IsFolder("/box/.file.new-folder"));
    EXPECT_EQ(RemoveLeftovers("/box/file"), 0U);
}

TEST_F(DeviceFilesTest, AnExclusiveFileIsCreatedOnceAndStaysPrivate)
{
    EXPECT_TRUE(CreateExclusive("/box/key", "first", Access::OwnerOnly));
    EXPECT_FALSE(CreateExclusive("/box/key", "second"));
    EXPECT_EQ(Read("/box/key"), "first");

    // Replacing a file has to keep its permissions, or a private key would become readable to
    // others at its next save.
    ASSERT_TRUE(Replace("/box/key", "third"));
    struct stat info = {};
    ASSERT_EQ(stat(HostPath("/box/key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777U, 0600U);
}

TEST_F(DeviceFilesTest, AFileIsReadWholeWhateverSizeItClaims)
{
    // Counting upwards makes each stretch of the text different, so a lost, repeated or swapped
    // block can't go unnoticed. The zero bytes check that length, and not a terminator, ends the
    // read.
    std::string strLarge;
    for (int i = 0; strLarge.size() < 100'000; ++i)
        strLarge += std::to_string(i) + '\0';
    for (const std::string& strContent : {""s, "x"s, strLarge})
    {
        ASSERT_TRUE(Replace("/box/file", strContent));
        EXPECT_EQ(Read("/box/file"), strContent) << strContent.size();
    }

    // Such files give their size as 0.
    ASSERT_EQ(symlink("/proc/self/status", HostPath("/box/status").c_str()), 0);
    const std::string strStatus = Read("/box/status").value_or("");
    EXPECT_THAT(strStatus, testing::StartsWith("Name:"));
    EXPECT_THAT(strStatus, testing::HasSubstr("\nPid:"));
    EXPECT_THAT(strStatus, testing::EndsWith("\n"));
}

TEST_F(DeviceFilesTest, AReadStopsAtItsCapWhateverSizeTheFileClaims)
{
    // Three times 1000 letters and a zero byte make 3003 bytes, so the caps below lie at 0, 1 and
    // 100 and then at 3002, 3003 and 3004, on both sides of the real end.
    const std::vector<std::string> strings = {std::string(1000, 'a'), std::string(1000, 'b'), std::string(1000, 'c')};
    std::string strContent;
    for (const std::string& strText : strings)
        strContent += strText + '\0';
    ASSERT_TRUE(Replace("/box/file", strContent));
    // It claims no size, so its reader grows the string as it reads.
    const FileOfUntoldSize untold("/box/untold", strings);
    ASSERT_TRUE(untold.Made());

    const size_t uSize = strContent.size();
    for (const char* pszPath : {"/box/file", "/box/untold"})
    {
        for (const size_t uMost : {size_t{0}, size_t{1}, size_t{100}, uSize - 1, uSize, uSize + 1})
        {
            // A read that gives nothing becomes "none", whose 4 characters equal none of the
            // expected sizes, so it fails even for a cap of 0.
            const std::string strRead = Read(pszPath, uMost).value_or("none");
            EXPECT_EQ(strRead.size(), std::min(uMost, uSize)) << pszPath << " up to " << uMost;
            EXPECT_TRUE(strContent.starts_with(strRead)) << pszPath << " up to " << uMost;
        }
    }
}

TEST_F(DeviceFilesTest, OnlyRegularFilesAreRead)
{
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a reader
    // that simply opened it would hang the test.
    ASSERT_EQ(mkfifo(HostPath("/box/pipe").c_str(), 0600), 0);
    for (const char* pszPath : {"/box/pipe", "/box", "/box/none"})
        EXPECT_EQ(Read(pszPath), std::nullopt) << pszPath;
}

TEST_F(DeviceFilesTest, CopiesMovesAndListsByPattern)
{
    ASSERT_TRUE(kvaWriteBinFile("/box/b.cfg", "text", 4));
    // Mind the order: kvaCopyFile takes the target first, whereas Copy takes the source first.
    ASSERT_TRUE(kvaCopyFile("/box/c.txt", "/box/b.cfg"));
    ASSERT_TRUE(Copy("/box/c.txt", "/box/d.txt") && Rename("/box/d.txt", "/box/a.cfg"));
    ASSERT_TRUE(MakeFolders("/box/folder.cfg/deep"));

    KVA_ListHelper::chObjList_dynamic<chString> names;
    ASSERT_TRUE(kvaFindFile("/box/", "*.cfg", names));
    // folder.cfg fits the pattern too but is no file. The names come sorted, since a.cfg was made
    // after b.cfg.
    EXPECT_THAT(names, ElementsAre("a.cfg", "b.cfg"));
    EXPECT_FALSE(kvaFindFile("/box", "*.none", names));
    EXPECT_THAT(List("/box", Kind::Folders), ElementsAre("folder.cfg"));
    EXPECT_STREQ(kvaDumpTextFileA("/box/a.cfg").c_str(), "text");

    EXPECT_TRUE(Remove("/box/a.cfg"));
    // Remove must refuse a folder; that takes RemoveTree, which here also removes the folder
    // inside.
    EXPECT_FALSE(Remove("/box/folder.cfg"));
    EXPECT_TRUE(RemoveTree("/box/folder.cfg"));
    EXPECT_THAT(List("/box"), ElementsAre("b.cfg", "c.txt"));
}

} // namespace
