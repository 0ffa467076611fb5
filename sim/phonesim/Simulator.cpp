#include "Simulator.h"

#include <common/SimulatorMessages.h>

#include <board/BoardSimulator.h>
#include <kva/DeviceFiles.h>
#include <kva/Locks.h>
#include <kva/Messaging.h>
#include <lines/LineState.h>
#include <protocol/ScreenControlMessages.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>

#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace
{

/// Long enough for a transfer that is under way, and for a start under an emulator.
constexpr int SHUTDOWN_PATIENCE_MS = 40'000;
constexpr uintptr_t PROVISIONING_SUCCEEDED = 1;

} // namespace

Simulator::Simulator(bool bManual, std::vector<std::string> phoneArguments)
    : chThreadLocal(SIMULATOR_THREAD_NAME), m_bManual(bManual), m_sipStack(bManual), m_phone(std::move(phoneArguments))
{
}

bool Simulator::Run()
{
    // Has to be asked before this thread attaches under the same name.
    if (msgGetThreadByName(SIMULATOR_THREAD_NAME))
    {
        std::fprintf(stderr,
                     "phonesim: another phone runs on %s; stop it first, or give this one a root of its own with "
                     "--root DIR\n",
                     DeviceFiles::Root().c_str());
        return false;
    }
    // Signals come first: SIGCHLD must be blocked before there is a child whose end could be
    // missed.
    if (!WatchSignals() || !uCSystemShareHelpergetGlobalObject().AttachLocalThread(*this) || !StartStandIns() ||
        !WatchBoard())
    {
        std::fprintf(stderr, "phonesim: cannot start in %s\n", DeviceFiles::Root().c_str());
        return false;
    }

    StartPhone();
    const chFD_SET input(GetWakeDescriptor());
    // A failed fork has set m_result already, and the loop is skipped. If the wait itself fails,
    // m_result is still empty and the run counts as failed.
    while (!m_result && input.readSelect(KVA_BaseHelper::WAIT_FOREVER) > 0)
        DispatchPending();
    return m_result.value_or(false);
}

bool Simulator::StartStandIns()
{
    for (int nAccountId = 0; nAccountId < MAX_ACCOUNT_COUNT; ++nAccountId)
    {
        if (!AddStandIn(SIP_CLIENT_THREAD_PREFIX + std::to_string(nAccountId),
                        [this, nAccountId](msgObject& msg) { m_sipStack.OnClientRequest(nAccountId, msg); }))
            return false;
    }
    return AddStandIn(SIP_SERVER_THREAD_NAME, [this](msgObject& msg) { m_sipStack.OnServerMessage(msg); }) &&
           AddStandIn(PROVISION_THREAD_NAME, [this](msgObject& msg) { OnProvisioningRequest(msg); }) &&
           AddStandIn(VOICE_THREAD_NAME);
}

bool Simulator::AddStandIn(const std::string& strName, StandIn::Behaviour behaviour)
{
    StandIn& standIn = *m_standIns.emplace_back(std::make_unique<StandIn>(strName, m_log, std::move(behaviour)));
    return uCSystemShareHelpergetGlobalObject().AttachLocalThread(standIn) &&
           WatchDescriptor(standIn.GetWakeDescriptor(), [&standIn] { standIn.DispatchPending(); });
}

bool Simulator::WatchSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int nSignal : {SIGINT, SIGTERM, SIGHUP, SIGCHLD})
        sigaddset(&signals, nSignal);
    // Blocked signals wait to be read from the descriptor, so OnSignal is ordinary code and not a
    // signal handler. A child inherits this mask, which is why BecomePhone clears it before exec.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Whoever read "ready" may have gone by the time of the next one.
    std::signal(SIGPIPE, SIG_IGN);

    m_signals = chDescriptor(signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC));
    return WatchDescriptor(m_signals.Get(), [this] { OnSignal(); });
}

bool Simulator::WatchBoard()
{
    BoardSimulator::ResetOutputs();
    m_boardWatch = chDescriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    const std::string strFile = DeviceFiles::HostPath(BoardSimulator::kOutputsFile);
    return inotify_add_watch(m_boardWatch.Get(), strFile.c_str(), IN_MODIFY) >= 0 &&
           WatchDescriptor(m_boardWatch.Get(), [this] { OnBoardChanged(); });
}

// Gives 1 for a message that was handled here and 0 for any other.
int Simulator::TryThreadMessage(msgObject& msg)
{
    switch (msg.message)
    {
    case BROAD_MSG_SCREEN_READY:
        OnScreenReady();
        break;
    case SIM_MSG_NEW_CALL_ID:
        msg.ReplyMessage(m_sipStack.NewCallId());
        break;
    case SIM_MSG_RING:
        msg.ReplyMessage(Ring(msg));
        break;
    case SIM_MSG_ANSWER:
        msg.ReplyMessage(m_sipStack.Answer(msg.SignedWParam()));
        break;
    case SIM_MSG_BUSY:
        msg.ReplyMessage(m_sipStack.Busy(msg.SignedWParam()));
        break;
    case SIM_MSG_HANG_UP:
        msg.ReplyMessage(m_sipStack.HangUp(msg.SignedWParam()));
        break;
    case SIM_MSG_PARTY_STATUS:
        msg.ReplyMessage(m_sipStack.Parties().SetStatus(msg.ExtraText(), msg.SignedWParam()));
        break;
    case SIM_MSG_GET_LOG:
        // The reply only acknowledges the request; the log follows as a message to the thread that
        // the request names.
        msg.ReplyMessage(1);
        SendLog(msg);
        break;
    default:
        return 0;
    }
    return 1;
}

int Simulator::Ring(const msgObject& request)
{
    const std::string strNumber = request.ExtraText();
    // Two texts lie behind each other, each with its zero: after "100" the name starts at offset
    // 4.
    const std::string strName = request.ExtraText(strNumber.size() + 1);
    return m_sipStack.Ring(request.SignedWParam(), request.SignedLParam(), strNumber, strName).value_or(SIM_NO_REPLY);
}

void Simulator::SendLog(const msgObject& request)
{
    for (const auto& pStandIn : m_standIns)
        pStandIn->DispatchPending();

    const std::string& strLog = m_log.GetText();
    msgPostMsgToThreadEx(msgThreadHandle(request.ExtraText()), CONTROL_MSG_ANSWER, 0, 0,
                         static_cast<int>(strLog.size()), strLog.data());
}

/// It fetches nothing, and reports that there was nothing to change.
void Simulator::OnProvisioningRequest(const msgObject& msg) const
{
    if (msg.message == AUTOP_MSG_START_REDIRECT && !m_bManual)
        msgBroadpostThreadMsg(BROAD_MSG_REDIRECT_FINISHED, PROVISIONING_SUCCEEDED, 0);
}

void Simulator::StartPhone()
{
    // After a reboot request this still holds Restart; left so, OnScreenReady would ask the new
    // phone to quit.
    m_stopping.reset();
    // A reboot request left over from the last run would stop the new phone at the next change of
    // the outputs.
    BoardSimulator::ResetOutputs();
    if (!m_phone.Start())
        m_result = false;
}

void Simulator::OnScreenReady()
{
    // A request that was made during start-up found nobody listening.
    if (m_stopping)
        return m_phone.RequestQuit();

    m_sipStack.OnPhoneStarted();
    // Once this is answered the phone has seen the line states.
    msgSendMsgToThread(msgThreadHandle(GUI_THREAD_NAME), PHONE_MSG_GET_WORK_STATUS, 0, 0);
    std::puts("ready");
    // Output to a pipe is buffered in blocks; without the flush a waiting script would not see the
    // word.
    std::fflush(stdout);
}

void Simulator::StopPhone(AfterExit then)
{
    // Only the first request asks the phone to quit and starts the timer. A later one just
    // replaces what comes after: Ctrl-C during a reboot turns Restart into Finish, without
    // extending the deadline.
    if (!std::exchange(m_stopping, then))
    {
        m_phone.RequestQuit();
        m_killTimer.SetSingleShot(SHUTDOWN_PATIENCE_MS, [this] { m_phone.Kill(); });
    }
}

void Simulator::OnSignal()
{
    signalfd_siginfo signal{};
    while (read(m_signals.Get(), &signal, sizeof signal) == sizeof signal)
    {
        if (signal.ssi_signo == SIGCHLD)
            OnChildChanged();
        else
            StopPhone(AfterExit::Finish);
    }
}

void Simulator::OnBoardChanged()
{
    inotify_event event;
    // Only empties the descriptor, so that it wakes the loop again for new changes alone. A watch
    // on a file gives events without a name, so the bare struct is large enough.
    while (read(m_boardWatch.Get(), &event, sizeof event) > 0)
    {
    }
    if (!m_stopping && BoardSimulator::GetOutputs().nRebootRequests > 0)
        StopPhone(AfterExit::Restart);
}

void Simulator::OnChildChanged()
{
    // SIGCHLD also arrives when a child is stopped or continued; there is nothing to collect then,
    // and the run goes on.
    const std::optional<bool> inOrder = m_phone.CollectExit();
    if (!inOrder)
        return;

    // Left running, it would kill the phone that is started next.
    m_killTimer.KillTimer();
    // An end that nobody asked for leaves m_stopping empty and finishes the run, even with status
    // 0.
    if (m_stopping == AfterExit::Restart)
        StartPhone();
    else
        m_result = inOrder;
}
