// The figures of the phone as it runs: phonesim with phoneapp in a root of their own that holds a full phone, beside a
// plain window and a plain socket. Starts are timed from the program's own start, stamped by phonebench_launch, so
// that the simulator's work around the phone does not count.
#include "Figure.h"
#include "FullPhone.h"

#include <testsupport/BuildTree.h>
#include <testsupport/ChildProcess.h>
#include <testsupport/Deadline.h>
#include <testsupport/DeviceRoot.h>
#include <testsupport/Neighbour.h>

#include <kva/Descriptor.h>
#include <kva/Messaging.h>
#include <misc/CharField.h>
#include <protocol/ScreenControlMessages.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRecords.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace
{

constexpr char READY[] = "ready\n";
constexpr char STARTED[] = "started ";
constexpr char LISTENER_NAME[] = "phonebench";
constexpr int START_DEADLINE_MS = 60'000;

using Clock = std::chrono::steady_clock;
constexpr int CALLS_ACCOUNT = 0;
constexpr int CALL_ADMITTED = 1;

/// The full phone's root, made on first use by one start of the simulator and the full data written over it.
class FullRoot
{
public:
    static FullRoot& Get()
    {
        static FullRoot s_root;
        return s_root;
    }

    bool IsReady() const { return m_bReady; }

    /// Other figures make roots of their own, and this process must join the phone's queues.
    void Enter() const { setenv("PHONE_ROOT", m_root.HostFolder().c_str(), 1); }

    std::vector<std::string> Command() const
    {
        return {ProgramPath("phonesim"), "--headless", "--root", m_root.HostFolder()};
    }

private:
    FullRoot()
    {
        std::filesystem::remove_all(m_root.HostFolder());
        ChildProcess first(Command());
        m_bReady = first.WaitForOutput(READY);
        first.Signal(SIGTERM);
        m_bReady = first.Wait() == 0 && m_bReady;
        if (m_bReady)
            FullPhone::WriteInto(m_root.HostFolder());
        else
            std::fputs(first.Output().c_str(), stderr);
    }

    DeviceRoot m_root;
    bool m_bReady = false;
};

/// phonesim and phoneapp, up to the first screen.
class StartedPhone
{
public:
    StartedPhone() : m_simulator((FullRoot::Get().Enter(), FullRoot::Get().Command()))
    {
        m_bStarted = FullRoot::Get().IsReady() && m_simulator.WaitForOutput(READY);
    }

    ~StartedPhone()
    {
        m_simulator.Signal(SIGTERM);
        m_simulator.Wait();
    }

    bool IsStarted() const { return m_bStarted; }

    /// The phone is the simulator's only child.
    pid_t PhonePid() const
    {
        const std::string strTask = std::to_string(m_simulator.Pid());
        std::ifstream children("/proc/" + strTask + "/task/" + strTask + "/children");
        pid_t pid = -1;
        children >> pid;
        return pid;
    }

private:
    ChildProcess m_simulator;
    bool m_bStarted = false;
};

class Window
{
public:
    Window()
        : m_window(
              (setenv("QT_QPA_PLATFORM", "offscreen", 1), std::vector<std::string>{ProgramPath("phonebench_window")}))
    {
        m_bShown = m_window.WaitForOutput(READY);
    }

    bool IsShown() const { return m_bShown; }
    pid_t Pid() const { return m_window.Pid(); }

private:
    ChildProcess m_window;
    bool m_bShown = false;
};

/// In KiB, from the kernel's account of the process.
double ResidentMemory(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string strLine;
    while (std::getline(status, strLine))
    {
        constexpr std::string_view FIELD = "VmRSS:";
        double kib = 0;
        if (strLine.starts_with(FIELD) && std::istringstream(strLine.substr(FIELD.size())) >> kib)
            return kib;
    }
    return NAN;
}

/// The moment that phonebench_launch printed, when it has.
std::optional<Clock::time_point> StartStamp(const std::string& strOutput)
{
    const size_t uAt = strOutput.find(STARTED);
    long long nNanoseconds = 0;
    if (uAt == std::string::npos ||
        !(std::istringstream(strOutput.substr(uAt + std::size(STARTED) - 1)) >> nNanoseconds))
        return std::nullopt;
    return Clock::time_point(std::chrono::nanoseconds(nNanoseconds));
}

double SecondsBetween(std::optional<Clock::time_point> from, std::optional<Clock::time_point> to)
{
    return from && to ? std::chrono::duration<double>(*to - *from).count() : NAN;
}

/// When the phone announced its first screen painted, as this process's thread of that name took it in.
std::optional<Clock::time_point> WaitForFirstScreen(Neighbour& listener)
{
    const chFD_SET wake(listener.GetWakeDescriptor());
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(START_DEADLINE_MS);
    while (Clock::now() < deadline)
    {
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (wake.readSelect(static_cast<int>(remaining.count()) + 1) <= 0)
            return std::nullopt;
        const Clock::time_point now = Clock::now();
        if (listener.Received().Count(BROAD_MSG_SCREEN_READY) > 0)
            return now;
    }
    return std::nullopt;
}

/// The simulator's environment, with the phone started through phonebench_launch.
class StampedStart
{
public:
    StampedStart()
    {
        if (const char* pszEmulator = std::getenv(EMULATOR))
            m_previous = pszEmulator;
        setenv(EMULATOR, ProgramPath("phonebench_launch").c_str(), 1);
    }
    ~StampedStart()
    {
        if (m_previous)
            setenv(EMULATOR, m_previous->c_str(), 1);
        else
            unsetenv(EMULATOR);
    }

private:
    static constexpr char EMULATOR[] = "PHONE_EMULATOR";
    std::optional<std::string> m_previous;
};

/// From phoneapp's own start to its first screen painted.
double PhoneStartSeconds()
{
    if (!FullRoot::Get().IsReady())
        return NAN;
    FullRoot::Get().Enter();
    Neighbour listener(LISTENER_NAME);
    std::optional<ChildProcess> simulator;
    {
        const StampedStart stamped;
        simulator.emplace(FullRoot::Get().Command());
    }

    const std::optional<Clock::time_point> shown = WaitForFirstScreen(listener);
    const bool bReady = simulator->WaitForOutput(READY);
    const std::optional<Clock::time_point> started = StartStamp(simulator->Output());
    simulator->Signal(SIGTERM);
    simulator->Wait();
    return bReady ? SecondsBetween(started, shown) : NAN;
}

/// From the window's own start to its first paint.
double WindowStartSeconds()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ChildProcess window({ProgramPath("phonebench_launch"), ProgramPath("phonebench_window")});
    if (!window.WaitForOutput(READY))
        return NAN;
    const Clock::time_point shown = Clock::now();
    return SecondsBetween(StartStamp(window.Output()), shown);
}

double PhoneMemory()
{
    const StartedPhone phone;
    return phone.IsStarted() ? ResidentMemory(phone.PhonePid()) : NAN;
}

double WindowMemory()
{
    const Window window;
    return window.IsShown() ? ResidentMemory(window.Pid()) : NAN;
}

sipua_ext_user_info_t Caller(int nCall)
{
    sipua_ext_user_info_t caller{};
    CopyToField(caller.user.user_name, std::to_string(5550000 + nCall % FullPhone::CONTACTS));
    CopyToField(caller.user.display_name, FullPhone::PersonName(nCall % FullPhone::CONTACTS));
    CopyToField(caller.user.server_name, "pbx.example.com");
    return caller;
}

std::string ReadWord(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::string strWord;
    stream >> strWord;
    return strWord;
}

/// The letter that the kernel gives the state of a thread: R while it runs or waits for a processor.
char ThreadState(const std::filesystem::path& task)
{
    std::ifstream stat(task / "stat");
    const std::string strStat((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t uNameEnd = strStat.rfind(')');
    return uNameEnd != std::string::npos && uNameEnd + 2 < strStat.size() ? strStat[uNameEnd + 2] : 'R';
}

/// Whether the phone has nothing left to do: its GUI thread, the main one, sleeps in its event loop, and none of its
/// other threads runs either.
bool IsAtRest(pid_t phone)
{
    const std::filesystem::path process = "/proc/" + std::to_string(phone);
    if (ReadWord(process / "wchan").find("poll") == std::string::npos)
        return false;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(process / "task", error))
    {
        if (ThreadState(task.path()) == 'R')
            return false;
    }
    return !error;
}

/// The answer comes once the phone has taken in what came before. Qt paints what that changed only afterwards, and
/// may still do so when a second answer comes, so the phone has settled once it rests.
bool Settle(const msgThreadHandle& gui, pid_t phone)
{
    constexpr int REST_DEADLINE_MS = 5000;
    if (!msgTrySendMsgToThread(gui, {PHONE_MSG_GET_WORK_STATUS, 0, 0}))
        return false;
    for (const Deadline deadline(REST_DEADLINE_MS); !IsAtRest(phone);)
    {
        if (deadline.HasPassed())
            return false;
        std::this_thread::yield();
    }
    return true;
}

/// The yardstick's peer waits for each record only as long as a round trip takes, where the phone has rested for as
/// long as settling took, and a thread woken after a long rest takes longer to run again. A request that the phone
/// answers at once, and that changes nothing, leaves it waiting as briefly as that peer.
bool WakeUp(const msgThreadHandle& gui)
{
    return msgTrySendMsgToThread(gui, {PHONE_MSG_GET_WORK_STATUS, 0, 0}).has_value();
}

/// As the SIP stack offers a call; the far end then gives up, and the phone has taken that in before the next.
void AdmitCall(benchmark::State& state)
{
    const StartedPhone phone;
    if (!phone.IsStarted())
        return state.SkipWithError("the phone did not start");

    const msgThreadHandle gui(GUI_THREAD_NAME);
    const pid_t phonePid = phone.PhonePid();
    if (!Settle(gui, phonePid) || !WakeUp(gui))
        return state.SkipWithError("the phone did not come to rest");

    // The yardstick makes its record before it starts, so each caller is made before the clock runs.
    static int s_nCall = 1'000'000;
    sipua_ext_user_info_t caller = Caller(++s_nCall);
    for (auto _ : state)
    {
        const std::optional<int> reply = msgTrySendMsgToThread(
            gui, {PHONE_MSG_CALL_INCOME, static_cast<unsigned>(s_nCall), CALLS_ACCOUNT, sizeof caller, &caller});
        state.PauseTiming();
        if (reply != CALL_ADMITTED)
            return state.SkipWithError("the call was not admitted");
        msgPostMsgToThreadEx(gui, PHONE_MSG_CALL_FINISHED, static_cast<unsigned>(s_nCall), 0, 0, nullptr);
        if (!Settle(gui, phonePid) || !WakeUp(gui))
            return state.SkipWithError("the phone stopped answering");
        caller = Caller(++s_nCall);
        state.ResumeTiming();
    }
}

void ServeRecords(int nSocket)
{
    sipua_ext_user_info_t caller{};
    const int nReply = CALL_ADMITTED;
    while (recv(nSocket, &caller, sizeof caller, MSG_WAITALL) == sizeof caller &&
           send(nSocket, &nReply, sizeof nReply, MSG_NOSIGNAL) == sizeof nReply)
    {
    }
}

/// The same record there and a number back, through a bare socket to another process.
void RoundTrip(benchmark::State& state)
{
    int ends[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
        return state.SkipWithError("no socket");
    chDescriptor socket(ends[0]);
    const pid_t pid = fork();
    if (pid == 0)
    {
        socket.Close();
        ServeRecords(ends[1]);
        _exit(0);
    }
    close(ends[1]);

    const sipua_ext_user_info_t caller = Caller(0);
    int nReply = 0;
    for (auto _ : state)
    {
        if (send(socket.Get(), &caller, sizeof caller, MSG_NOSIGNAL) != sizeof caller ||
            recv(socket.Get(), &nReply, sizeof nReply, MSG_WAITALL) != sizeof nReply)
            return state.SkipWithError("no reply");
    }
    socket.Close();
    waitpid(pid, nullptr, 0);
}

const Figure kStart("start", 3, PhoneStartSeconds, WindowStartSeconds);
const Figure kMemory("memory", 2, PhoneMemory, WindowMemory);
const Figure kAdmitCall("admit_call", 6, AdmitCall, RoundTrip);

} // namespace
