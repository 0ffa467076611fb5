#pragma once

#include <kva/Message.h>

#include <functional>
#include <memory>
#include <string_view>

namespace KVA_RegistryHelper
{

/// Calls back when the items of an ini section change, whichever process or tool rewrote the file.
/// It belongs to the runtime thread that first calls MonitorSection(). Destroy it there, or after that thread has
/// ended.
class chRegistryMonitor
{
public:
    chRegistryMonitor();
    ~chRegistryMonitor();
    chRegistryMonitor(const chRegistryMonitor&) = delete;
    chRegistryMonitor& operator=(const chRegistryMonitor&) = delete;

    /// `onChange` runs on the calling thread; changes in quick succession may give one call. The file need not exist
    /// yet. False on a thread that is not the runtime's, or when the system refuses the watch.
    bool MonitorSection(std::string_view file, std::string_view section, std::function<void()> onChange);

    /// As above, for a member that takes a message or nothing. It is not called once the processor is gone.
    template <class Processer, class Member>
    bool MonitorSection(std::string_view file, std::string_view section, Processer* pProcesser, Member pMember)
    {
        return MonitorSection(file, section, [pProcesser, pMember, alive = chProcesserRef(pProcesser)] {
            msgObject msg;
            if (alive.Get() != nullptr)
                KVA_MsgQueueHelper::msgInvokeMember(pProcesser, pMember, msg);
        });
    }

private:
    class Watcher;
    std::shared_ptr<Watcher> m_pWatcher;
};

} // namespace KVA_RegistryHelper

using KVA_RegistryHelper::chRegistryMonitor;
