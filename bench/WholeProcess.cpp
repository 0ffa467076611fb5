// The figures of the phone as it runs: phonesim with phoneapp in a root of their own that holds a full phone, beside a
// plain window and a plain socket.
#include "Figure.h"
#include "FullPhone.h"

#include <testsupport/BuildTree.h>
#include <testsupport/ChildProcess.h>
#include <testsupport/Deadline.h>
#include <testsupport/DeviceRoot.h>

#include <kva/Descriptor.h>
#include <kva/Messaging.h>
#include <misc/CharField.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRecords.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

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

void StartPhone(benchmark::State& state)
{
    for (auto _ : state)
    {
        const StartedPhone phone;
        state.PauseTiming();
        if (!phone.IsStarted())
            return state.SkipWithError("the phone did not start");
        state.ResumeTiming();
    }
}

void ShowWindow(benchmark::State& state)
{
    for (auto _ : state)
    {
        const Window window;
        state.PauseTiming();
        if (!window.IsShown())
            return state.SkipWithError("the window did not show");
        state.ResumeTiming();
    }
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

/// As the SIP stack offers a call; the far end then gives up, and the phone has taken that in before the next.
void AdmitCall(benchmark::State& state)
{
    const StartedPhone phone;
    if (!phone.IsStarted())
        return state.SkipWithError("the phone did not start");

    const msgThreadHandle gui(GUI_THREAD_NAME);
    const pid_t phonePid = phone.PhonePid();
    static int s_nCall = 1'000'000;
    for (auto _ : state)
    {
        const sipua_ext_user_info_t caller = Caller(++s_nCall);
        const std::optional<int> reply = msgTrySendMsgToThread(
            gui, {PHONE_MSG_CALL_INCOME, static_cast<unsigned>(s_nCall), CALLS_ACCOUNT, sizeof caller, &caller});
        state.PauseTiming();
        if (reply != CALL_ADMITTED)
            return state.SkipWithError("the call was not admitted");
        msgPostMsgToThreadEx(gui, PHONE_MSG_CALL_FINISHED, static_cast<unsigned>(s_nCall), 0, 0, nullptr);
        if (!Settle(gui, phonePid))
            return state.SkipWithError("the phone stopped answering");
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

const Figure kStart("start", 3, StartPhone, ShowWindow);
const Figure kMemory("memory", 2, PhoneMemory, WindowMemory);
const Figure kAdmitCall("admit_call", 6, AdmitCall, RoundTrip);

} // namespace
