#pragma once

#include <kvamsg/KvaMsgHandler.h>

#include <mutex>
#include <vector>

/// The registered handlers, oldest first. Any thread may change it, also while it dispatches.
class CHandlerTable
{
public:
    static CHandlerTable& Get();

    bool AddFunction(unsigned uFirst, unsigned uLast, KvaMsgHandler pFunction);
    bool RemoveFunction(unsigned uFirst, unsigned uLast, KvaMsgHandler pFunction);

    /// The token, never 0, removes the handler again.
    uint64_t AddClosure(unsigned uFirst, unsigned uLast, CMsgSubscription::Handler handler);
    void RemoveClosure(uint64_t uToken);

    /// True when the id has a handler.
    bool Dispatch(msgObject& msg);

private:
    struct Entry
    {
        uint64_t uToken;
        unsigned uFirst;
        unsigned uLast;
        KvaMsgHandler pFunction; ///< Null for a closure.
        CMsgSubscription::Handler handler;
    };
    using Entries = std::vector<std::shared_ptr<const Entry>>;

    Entries::iterator FindFunction(unsigned uFirst, unsigned uLast, KvaMsgHandler pFunction);
    Entries::iterator FirstFrom(uint64_t uToken);
    uint64_t GetLastToken();
    std::shared_ptr<const Entry> NextFor(unsigned uMessage, uint64_t uAfterToken);

    std::mutex m_mutex;
    Entries m_entries;
    uint64_t m_uLastToken = 0;
};
