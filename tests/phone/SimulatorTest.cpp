#include "RunningPhone.h"

#include <testsupport/BuildTree.h>
#include <testsupport/Deadline.h>
#include <testsupport/DeviceRoot.h>
#include <testsupport/HttpServer.h>

#include <board/Device.h>
#include <kva/DeviceFiles.h>
#include <protocol/SipEvents.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace testing;

namespace
{

using WholePhone = RunningPhone;

const std::string LINE_STATE_QUERY = IdText(PHONE_MSG_GET_LINE_STATE);

TEST_F(WholePhone, OpensOnIdleWithRegisteredAccountsAndKeepsItsDataOverARestart)
{
    ASSERT_TRUE(Start());
    EXPECT_THAT(Ctl({"screen"}), StartsWith("CDlgIdleScreen\n"));
    EXPECT_TRUE(ScreenShows("Front desk"));
    EXPECT_EQ(Ctl({"send", "app_korvo", LINE_STATE_QUERY, "0", "0"}), "5\n");
    EXPECT_EQ(Ctl({"send", "app_korvo", LINE_STATE_QUERY, "1", "0"}), "2\n");
    EXPECT_EQ(Ctl({"send", "app_korvo", LINE_STATE_QUERY, "2", "0"}), "0\n");

    Ctl({"set", "AccountLabel", "Reception", "--account", "0"});
    EXPECT_EQ(Stop(SIGINT), 0);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(ScreenShows("Reception"));
}

TEST_F(WholePhone, WithoutALoginSessionItKeepsItsRuntimeFilesInItsOwnRoot)
{
    namespace fs = std::filesystem;
    unsetenv("XDG_RUNTIME_DIR");
    ASSERT_TRUE(Start());
    const fs::path folder = fs::path(Root().HostFolder()) / "tmp/runtime";
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_THAT(Simulator().Output(), Not(HasSubstr("XDG_RUNTIME_DIR")));
}

TEST_F(WholePhone, AnAccountRegistersOnceItIsSetUp)
{
    ASSERT_TRUE(Start({"--factory", "--manual"}));
    EXPECT_EQ(Ctl({"get", "AccountEnable", "--account", "0"}), "0\n");

    Ctl({"set", "AccountUserName", "77", "--account", "0"});
    Ctl({"set", "AccountSIPServerHost", "pbx.example.com", "--account", "0"});
    Ctl({"set", "AccountEnable", "1", "--account", "0"});
    Ctl({"broadcast", IdText(BROAD_MSG_CONFIG_CHANGE), "3", "0"});
    EXPECT_TRUE(NeighbourGets("app_brivo0 " + IdText(SIP_REQ_REGISTER) + " 0 0"));
    EXPECT_TRUE(Eventually({"send", "app_korvo", LINE_STATE_QUERY, "0", "0"}, "5\n"));
}

TEST_F(WholePhone, ARebootRequestRestartsThePhoneAndASecondSimulatorIsRefused)
{
    ASSERT_TRUE(Start());
    ChildProcess second({ProgramPath("phonesim"), "--headless"});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Output(), HasSubstr("another phone runs on")) << "the refusal names the way out";
    EXPECT_THAT(second.Output(), HasSubstr("--root DIR"));

    sysreboot(REBOOT_NORMAL);
    ASSERT_TRUE(Simulator().WaitForOutput("ready\n", 2));
    EXPECT_EQ(Ctl({"send", "app_korvo", LINE_STATE_QUERY, "0", "0"}), "5\n");
}

TEST_F(WholePhone, ASignalDuringStartUpStillEndsInOrder)
{
    ChildProcess simulator({ProgramPath("phonesim"), "--headless"});
    // By the time that its first queue exists, it has taken over its signals.
    while (!DeviceFiles::Exists("/var/run/queues/app_kelvane"))
        ASSERT_EQ(simulator.Wait(1), -1) << simulator.Output();

    simulator.Signal(SIGTERM);
    EXPECT_EQ(simulator.Wait(), 0) << simulator.Output();
}

TEST_F(WholePhone, AnOrderlyStopLeavesNoCallerPictureBehind)
{
    HttpServer server;
    server.Serve("/caller.png", "picture");
    ASSERT_TRUE(Start());
    const std::string strCall = Ring(0, "1002");
    Ctl({"post", "app_korvo", IdText(PHONE_MSG_CALL_INFORMATION_UPDATE), strCall,
         std::to_string(CALL_INFORMATION_PICTURE_URL), "--text", server.Url("/caller.png")});
    const std::string strPicture = "/tmp/SIPPic" + strCall + ".png";
    const Deadline deadline(ChildProcess::DEFAULT_DEADLINE_MS);
    while (!DeviceFiles::Exists(strPicture))
    {
        ASSERT_FALSE(deadline.HasPassed()) << strPicture;
        std::this_thread::yield();
    }

    EXPECT_EQ(Stop(SIGTERM), 0);
    EXPECT_THAT(DeviceFiles::List("/tmp", DeviceFiles::Kind::Files, "SIPPic*"), IsEmpty());
}

TEST(RunScript, RootWithoutAFolderIsRefusedInWords)
{
    // The --help at the end only keeps a script that took the next option for the folder from building and starting
    // a phone here: it prints its usage and ends with 0 instead.
    const std::vector<std::vector<std::string>> withoutFolder = {
        {"--root", "--headless", "--help"},
        {"--root=", "--help"},
    };
    for (const std::vector<std::string>& arguments : withoutFolder)
    {
        std::vector<std::string> command = {SourcePath("run")};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ChildProcess run(command);
        EXPECT_EQ(run.Wait(), 2) << arguments[0] << ": " << run.Output();
        EXPECT_THAT(run.Output(), HasSubstr("--root needs a folder")) << arguments[0];
    }
}

/// A copy of ./test in a folder of its own. A word that its check lets through reaches the first script that the copy
/// runs after the check, which is not there, so the copy ends at once instead of building and running a suite.
std::string LoneCopyOfTheTestScript(const DeviceRoot& folder)
{
    const std::string strCopy = folder.HostFolder() + "/test";
    std::error_code error;
    EXPECT_TRUE(std::filesystem::copy_file(SourcePath("test"), strCopy, error)) << error.message();
    return strCopy;
}

std::string Joined(const std::vector<std::string>& words)
{
    std::string strJoined;
    for (const std::string& strWord : words)
        strJoined += ' ' + strWord;
    return strJoined;
}

/// A word that a script or the program does not know is named above the usage; asked for help, they print the usage.
/// Of ctest's options ./test takes the forms that ctest reads, and names those that ctest would pass over or read
/// otherwise than the user meant: the words before the one named were let through. The figure before the unknown option
/// is not measured.
TEST(CommandLines, PrintTheirUsageAndNameWhatTheyDoNotKnow)
{
    const DeviceRoot folder;
    const std::string test = LoneCopyOfTheTestScript(folder);
    const struct
    {
        std::vector<std::string> command;
        int nStatus;
        std::string strSaid;
    } cases[] = {
        {{SourcePath("run"), "--bogus"}, 2, "./run: unknown option --bogus\nusage: ./run "},
        {{test, "bogus"}, 2, "./test: unknown kind bogus\nusage: ./test "},
        {{test, "--asan"}, 2, "./test: unknown option --asan\nusage: ./test "},
        {{test, "tsan", "-R", "x", "--bogus"}, 2, "./test: unknown option --bogus\nusage: ./test "},
        {{test, "soak", "--bogus"}, 2, "./test: unknown option --bogus\nusage: ./test "},
        {{test, "arm", "--bogus"}, 2, "./test: unknown option --bogus\nusage: ./test "},
        {{test, "--output-on-failure", "asan"}, 2, "./test: unknown word asan\nusage: ./test "},
        {{test, "-R=Pool"}, 2, "./test: ctest ignores -R=Pool; it reads -R Pool\nusage: ./test "},
        {{test, "--tests-regex=Pool"}, 2, "./test: ctest ignores --tests-regex=Pool; it reads --tests-regex Pool\n"},
        {{test, "--parallel=4"}, 2, "./test: ctest ignores --parallel=4; it reads --parallel 4\n"},
        {{test, "-N=json-v1"}, 2, "./test: ctest ignores -N=json-v1\nusage: ./test "},
        {{test, "-R"}, 2, "./test: -R needs a value\nusage: ./test "},
        {{test, "-L", "pool", "-j"}, 2, "./test: -j needs a value\nusage: ./test "},
        {{test, "-E", "x", "-I"}, 2, "./test: -I needs a value\nusage: ./test "},
        {{test, "-j16", "-j", "16", "--parallel", "4", "--bogus"}, 2, "./test: unknown option --bogus\n"},
        {{test, "--test-load", "4", "-R", "Pool", "--bogus"}, 2, "./test: unknown option --bogus\n"},
        {{test, "--no-tests=error", "--show-only=json-v1", "--bogus"}, 2, "./test: unknown option --bogus\n"},
        // Only a whole name is an option: a part of one, before "=" or not, is no option at all.
        {{test, "--output-on"}, 2, "./test: unknown option --output-on\nusage: ./test "},
        {{test, "--no-test=error"}, 2, "./test: unknown option --no-test=error\n"},
        {{test, "--tests-reg=Pool"}, 2, "./test: unknown option --tests-reg=Pool\n"},
        {{test, "--output-on=failure"}, 2, "./test: unknown option --output-on=failure\n"},
        // -F takes no value, though -FA, -FS and -FC do; --help-module needs one, though --help-module-list does not.
        {{test, "-F", "--bogus"}, 2, "./test: unknown option --bogus\n"},
        {{test, "-R", "x", "--help-module"}, 2, "./test: --help-module needs a value\n"},
        // A value left out takes the next option, as ctest reads it, unless the value is a file name.
        {{test, "-j", "-R", "Pool"}, 2, "./test: -j needs a value; it took -R\nusage: ./test "},
        {{test, "-I", "--tests-regex=Pool"}, 2, "./test: -I needs a value; it took --tests-regex=Pool\n"},
        {{test, "--help-full", "-R", "x", "--bogus"}, 2, "./test: unknown option --bogus\n"},
        {{test, "-E", "-slow", "--bogus"}, 2, "./test: unknown option --bogus\n"},
        // The kind chooses the build; ctest's own ways of choosing one are refused, the first of them named.
        {{test, "--preset=asan"}, 2, "./test: --preset=asan chooses the build;"},
        {{test, "-R", "Pool", "--preset", "asan"}, 2, "./test: --preset chooses the build;"},
        {{test, "tsan", "--test-dir", "build-asan", "--preset=asan"}, 2, "./test: --test-dir chooses the build;"},
        {{test, "-C", "asan"}, 2, "./test: -C chooses the build; the kind does that, as in ./test asan\nusage: "},
        {{test, "--build-config=asan"}, 2, "./test: --build-config=asan chooses the build;"},
        {{test, "--build-and-test", "sim", "build-sim"}, 2, "./test: --build-and-test chooses the build;"},
        {{test, "-h"}, 0, "usage: ./test "},
        {{test, "-H"}, 0, "usage: ./test "},
        {{test, "-usage"}, 0, "usage: ./test "},
        {{ProgramPath("phonebench"), "--help"}, 0, "usage: phonebench [NAME...]"},
        {{ProgramPath("phonebench"), "string", "--bogus"}, 2, "phonebench: unknown option --bogus\nusage: phonebench"},
    };
    for (const auto& [command, nStatus, strSaid] : cases)
    {
        ChildProcess program(command);
        EXPECT_EQ(program.Wait(), nStatus) << Joined(command) << ": " << program.Output();
        EXPECT_THAT(program.Output(), HasSubstr(strSaid)) << Joined(command);
        EXPECT_THAT(program.Output(), Not(HasSubstr("string "))) << Joined(command);
    }
}

/// A whole bench takes minutes, so each figure says that it has started before its line comes.
TEST(CommandLines, TheBenchNamesEachFigureAsItStarts)
{
    // Standard output goes out a line at a time, as on a terminal, so that the order of the lines is the order in
    // which they were written. (Not under the cross build's emulator, whose programs keep their own buffering.) The
    // library that does it is preloaded ahead of the address sanitizer's, which is harmless but refused unless allowed.
    ChildProcess bench({"sh", "-c",
                        "export ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:verify_asan_link_order=0\"; "
                        "exec stdbuf -oL ${PHONE_EMULATOR:-} \"$0\" list pool_list",
                        ProgramPath("phonebench")});
    EXPECT_EQ(bench.Wait(), 0) << bench.Output();
    EXPECT_THAT(bench.Output(), ContainsRegex("phonebench: measuring list\nlist [0-9.]+ 1.5\n"
                                              "phonebench: measuring pool_list\npool_list [0-9.]+ 1.5\n"));

    // The start lines are for a person watching: standard output keeps the figures alone.
    ChildProcess figures({"sh", "-c", "exec ${PHONE_EMULATOR:-} \"$0\" list 2>/dev/null", ProgramPath("phonebench")});
    EXPECT_EQ(figures.Wait(), 0) << figures.Output();
    EXPECT_THAT(figures.Output(), MatchesRegex("list [0-9.]+ 1.5\n"));
}

/// The name and the state of a process, as /proc gives them ('R' running, 'S' asleep...), or nothing once it is gone.
std::optional<std::pair<std::string, char>> NameAndStateOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string strLine;
    std::getline(stat, strLine);
    const size_t uOpen = strLine.find('(');
    const size_t uClose = strLine.rfind(')');
    if (uOpen == std::string::npos || uClose == std::string::npos || uClose + 2 >= strLine.size())
        return std::nullopt;
    return std::pair(strLine.substr(uOpen + 1, uClose - uOpen - 1), strLine[uClose + 2]);
}

/// The start line is written before the figure is measured, not once it is measured. The bench's standard error is a
/// full pipe, so the bench stops at its start line until the test reads the pipe. A figure measured before that line
/// comes as soon as the line is let through; one measured after it takes nine rounds of each side, each of 0.05 s at
/// least, so it comes no sooner than 0.9 s later, however busy the machine.
TEST(CommandLines, TheBenchNamesAFigureBeforeItMeasuresIt)
{
    int ends[2] = {-1, -1};
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    const chDescriptor errors(ends[0]);
    chDescriptor errorsOfTheBench(ends[1]);
    ASSERT_EQ(fcntl(errorsOfTheBench.Get(), F_SETFL, O_NONBLOCK), 0);
    const std::string strFiller(4096, '.');
    for (const size_t uSize : {strFiller.size(), size_t{1}})
    {
        while (write(errorsOfTheBench.Get(), strFiller.data(), uSize) > 0)
        {
        }
        ASSERT_EQ(errno, EAGAIN);
    }
    // The bench's own writes wait, and the descriptor is passed on to it.
    ASSERT_EQ(fcntl(errorsOfTheBench.Get(), F_SETFL, 0), 0);
    ASSERT_EQ(fcntl(errorsOfTheBench.Get(), F_SETFD, 0), 0);
    const std::string strErrors = std::to_string(errorsOfTheBench.Get());
    ChildProcess bench({"sh", "-c", "exec ${PHONE_EMULATOR:-} \"$0\" list 2>&" + strErrors + " " + strErrors + ">&-",
                        ProgramPath("phonebench")});
    errorsOfTheBench.Close();

    // Once the bench sleeps (the shell becomes it without sleeping), it is at its first write to standard error.
    const Deadline deadline(ChildProcess::DEFAULT_DEADLINE_MS);
    for (auto state = NameAndStateOf(bench.Pid());
         state && (state->first == "sh" || state->second == 'R' || state->second == 'D');
         state = NameAndStateOf(bench.Pid()))
    {
        ASSERT_FALSE(deadline.HasPassed()) << "the bench is still in state " << state->second;
        ASSERT_EQ(bench.Wait(10), -1) << bench.Output();
    }

    const auto letThrough = std::chrono::steady_clock::now();
    std::string strSaid;
    char chunk[4096];
    ssize_t nRead = 1;
    while (nRead > 0 && !strSaid.ends_with("\n") && chFD_SET(errors.Get()).readSelect(deadline.RemainingMs()) > 0)
    {
        nRead = ::read(errors.Get(), chunk, sizeof chunk);
        strSaid.append(chunk, static_cast<size_t>(std::max<ssize_t>(nRead, 0)));
    }
    strSaid.erase(0, strSaid.find_first_not_of('.'));
    EXPECT_EQ(strSaid, "phonebench: measuring list\n");
    ASSERT_TRUE(bench.WaitForOutput("\n", 1, deadline.RemainingMs())) << bench.Output();
    const auto msToTheFigure =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - letThrough).count();
    EXPECT_GE(msToTheFigure, 500) << "the figure was measured before its start line: " << bench.Output();
    EXPECT_EQ(bench.Wait(), 0) << bench.Output();
}

} // namespace
