/*
 * Keeps the handlers in a vector that is sorted by token, because tokens only grow and new entries
 * go to the end. Dispatch walks it by token instead of by iterator and takes the mutex anew for
 * each step, so no lock is held while a handler runs and handlers may change the table. Entries
 * are shared, so one that is removed during its own call lives until that call returns.
 */
#include "HandlerTable.h"

#include <algorithm>

CHandlerTable& CHandlerTable::Get()
{
    // Never destroyed: singletons unregister from their exit handlers.
    static CHandlerTable& table = *new CHandlerTable;
    return table;
}

bool CHandlerTable::AddFunction(unsigned uFirst, unsigned uLast, KvaMsgHandler pFunction)
{
    const std::lock_guard lock(m_mutex);
    if (pFunction == nullptr || FindFunction(uFirst, uLast, pFunction) != m_entries.end())
        return false;

    m_entries.push_back(std::make_shared<Entry>(Entry{++m_uLastToken, uFirst, uLast, pFunction, pFunction}));
    return true;
}

bool CHandlerTable::RemoveFunction(unsigned uFirst, unsigned uLast, KvaMsgHandler pFunction)
{
    const std::lock_guard lock(m_mutex);
    const auto it = FindFunction(uFirst, uLast, pFunction);
    // Closures have a null pFunction, so a search for null could find one; the null test keeps it
    // from being erased.
    if (pFunction == nullptr || it == m_entries.end())
        return false;

    m_entries.erase(it);
    return true;
}

uint64_t CHandlerTable::AddClosure(unsigned uFirst, unsigned uLast, CMsgSubscription::Handler handler)
{
    const std::lock_guard lock(m_mutex);
    m_entries.push_back(std::make_shared<Entry>(Entry{++m_uLastToken, uFirst, uLast, nullptr, std::move(handler)}));
    return m_uLastToken;
}

void CHandlerTable::RemoveClosure(uint64_t uToken)
{
    // Destroyed after the lock is released: the closure may own further subscriptions.
    std::shared_ptr<const Entry> pRemoved;

    const std::lock_guard lock(m_mutex);
    // FirstFrom gives the first entry at or after the token and the match is not checked, so the
    // token must come from AddClosure and still be registered.
    const auto it = FirstFrom(uToken);
    pRemoved = std::move(*it);
    m_entries.erase(it);
}

bool CHandlerTable::Dispatch(msgObject& msg)
{
    // Copied because handlers get the message by mutable reference and may change its id.
    const unsigned uMessage = msg.message;
    // Handlers added during the walk get higher tokens. If the last token is 5 and a handler
    // registers number 6, the loop ends on reaching 6.
    const uint64_t uLastToken = GetLastToken();

    bool bHandled = false;
    for (auto pEntry = NextFor(uMessage, 0); pEntry != nullptr && pEntry->uToken <= uLastToken;
         pEntry = NextFor(uMessage, pEntry->uToken))
    {
        pEntry->handler(msg);
        bHandled = true;
    }
    return bHandled;
}

CHandlerTable::Entries::iterator CHandlerTable::FindFunction(unsigned uFirst, unsigned uLast, KvaMsgHandler pFunction)
{
    return std::find_if(m_entries.begin(), m_entries.end(), [=](const auto& pEntry) {
        return pEntry->uFirst == uFirst && pEntry->uLast == uLast && pEntry->pFunction == pFunction;
    });
}

CHandlerTable::Entries::iterator CHandlerTable::FirstFrom(uint64_t uToken)
{
    return std::partition_point(m_entries.begin(), m_entries.end(),
                                [uToken](const auto& pEntry) { return pEntry->uToken < uToken; });
}

uint64_t CHandlerTable::GetLastToken()
{
    const std::lock_guard lock(m_mutex);
    return m_uLastToken;
}

std::shared_ptr<const CHandlerTable::Entry> CHandlerTable::NextFor(unsigned uMessage, uint64_t uAfterToken)
{
    const std::lock_guard lock(m_mutex);
    // Searching from the next token finds the right place even when the previous entry has been
    // erased meanwhile.
    const auto it = std::find_if(FirstFrom(uAfterToken + 1), m_entries.end(), [uMessage](const auto& pEntry) {
        return pEntry->uFirst <= uMessage && uMessage <= pEntry->uLast;
    });
    return it != m_entries.end() ? *it : nullptr;
}
