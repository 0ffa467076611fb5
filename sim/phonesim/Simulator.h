#pragma once

#include "PhoneProcess.h"
#include "SipStack.h"
#include "StandIn.h"

#include <kva/Descriptor.h>

/// The phone with its neighbours. All stand-ins are served by the one thread that calls `Run`.
///
/// The phone is *starting* until its first screen is up, then *running*. A signal or a reboot request makes it
/// *stopping*; when it has ended it starts again after a reboot request, and otherwise the run is over.
class Simulator final : private chThreadLocal
{
public:
    Simulator(bool bManual, std::vector<std::string> phoneArguments);

    /// True when the phone ended in order.
    bool Run();

private:
    enum class AfterExit
    {
        Finish,
        Restart
    };

    bool StartStandIns();
    bool AddStandIn(const std::string& strName, StandIn::Behaviour behaviour = {});
    bool WatchSignals();
    bool WatchBoard();

    int TryThreadMessage(msgObject& msg) override;
    int Ring(const msgObject& request);
    void SendLog(const msgObject& request);
    void OnProvisioningRequest(const msgObject& msg) const;

    void StartPhone();
    void OnScreenReady();
    void StopPhone(AfterExit then);
    void OnSignal();
    void OnBoardChanged();
    void OnChildChanged();

    const bool m_bManual;
    MessageLog m_log;
    SipStack m_sipStack;
    std::vector<std::unique_ptr<StandIn>> m_standIns;

    PhoneProcess m_phone;
    chDescriptor m_signals;
    chDescriptor m_boardWatch;
    chThreadTimer m_killTimer;
    std::optional<AfterExit> m_stopping;
    std::optional<bool> m_result;
};
