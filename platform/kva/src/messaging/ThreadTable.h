#pragma once

#include "Mailbox.h"

#include <kva/Thread.h>

namespace KVA_MsgQueueHelper
{

/// The running queues of this process, in the order in which they started. Any thread may use it.
class ThreadTable
{
public:
    struct Entry
    {
        std::string strName;
        chThreadLocal* pThread;
        std::shared_ptr<Mailbox> pMailbox;
        int nTaskId;
    };

    static ThreadTable& Get();

    void Add(Entry entry);
    void Remove(const chThreadLocal* pThread);

    std::optional<Entry> FindByName(std::string_view name) const;
    chThreadLocal* FindByTaskId(int nTaskId) const;
    std::vector<Entry> GetAll() const;

private:
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

} // namespace KVA_MsgQueueHelper
