#include <kva/Timer.h>

#include "Dispatcher.h"

#include <logsink/Log.h>

namespace KVA_MsgQueueHelper
{
namespace
{

Mailbox* MailboxForNewTimer()
{
    if (const Dispatcher* pCurrent = Dispatcher::Current())
        return &pCurrent->GetMailbox();

    app_log(LOG_MODULE_PLATFORM, APP_LOG_WARNING, "a timer was set on a thread without a message queue");
    return nullptr;
}

TimerKey KeyOf(const chThreadTimer& timer)
{
    return {timerIdOf(timer), true};
}

} // namespace

bool timerSetThreadTimer(uintptr_t uTimerId, int nMilliseconds)
{
    Mailbox* pMailbox = MailboxForNewTimer();
    return pMailbox != nullptr && pMailbox->SetTimer({uTimerId}, nMilliseconds, {TM_TIMER, uTimerId, 0}, {});
}

bool timerKillThreadTimer(uintptr_t uTimerId)
{
    const Dispatcher* pCurrent = Dispatcher::Current();
    return pCurrent != nullptr && pCurrent->GetMailbox().KillTimer({uTimerId});
}

bool timerIsThreadTimerRunning(uintptr_t uTimerId)
{
    const Dispatcher* pCurrent = Dispatcher::Current();
    return pCurrent != nullptr && pCurrent->GetMailbox().HasTimer({uTimerId});
}

bool chThreadTimer::SetTimer(int nMilliseconds, std::function<void()> onExpiry)
{
    return Arm(nMilliseconds, 0, [onExpiry = std::move(onExpiry)](msgObject&) { onExpiry(); });
}

bool chThreadTimer::SetSingleShot(int nMilliseconds, std::function<void()> onExpiry)
{
    return Arm(nMilliseconds, 0, [this, onExpiry = std::move(onExpiry)](msgObject&) {
        KillTimer();
        onExpiry();
    });
}

void chThreadTimer::KillTimer()
{
    if (const std::shared_ptr<Mailbox> pMailbox = m_pMailbox.lock())
        pMailbox->KillTimer(KeyOf(*this));
}

bool chThreadTimer::IsTimerRuning() const
{
    const std::shared_ptr<Mailbox> pMailbox = m_pMailbox.lock();
    return pMailbox != nullptr && pMailbox->HasTimer(KeyOf(*this));
}

bool chThreadTimer::Arm(int nMilliseconds, intptr_t nParameter, MessageHandler handler)
{
    KillTimer();
    Mailbox* pMailbox = MailboxForNewTimer();
    if (pMailbox == nullptr)
        return false;

    m_pMailbox = pMailbox->weak_from_this();
    return pMailbox->SetTimer(KeyOf(*this), nMilliseconds, {TM_TIMER, m_uId, nParameter}, std::move(handler));
}

} // namespace KVA_MsgQueueHelper
