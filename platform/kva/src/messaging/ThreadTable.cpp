#include "ThreadTable.h"

#include <algorithm>

namespace KVA_MsgQueueHelper
{

ThreadTable& ThreadTable::Get()
{
    // Never destroyed: exit handlers still stop threads and kill timers.
    static ThreadTable& table = *new ThreadTable;
    return table;
}

void ThreadTable::Add(Entry entry)
{
    const std::lock_guard lock(m_mutex);
    m_entries.push_back(std::move(entry));
}

void ThreadTable::Remove(const chThreadLocal* pThread)
{
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_entries, [pThread](const Entry& entry) { return entry.pThread == pThread; });
}

std::optional<ThreadTable::Entry> ThreadTable::FindByName(std::string_view name) const
{
    const std::lock_guard lock(m_mutex);
    const auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [name](const Entry& e) { return e.strName == name; });
    return it != m_entries.end() ? std::optional(*it) : std::nullopt;
}

chThreadLocal* ThreadTable::FindByTaskId(int nTaskId) const
{
    const std::lock_guard lock(m_mutex);
    const auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [=](const Entry& e) { return e.nTaskId == nTaskId; });
    return it != m_entries.end() ? it->pThread : nullptr;
}

std::vector<ThreadTable::Entry> ThreadTable::GetAll() const
{
    const std::lock_guard lock(m_mutex);
    return m_entries;
}

} // namespace KVA_MsgQueueHelper
