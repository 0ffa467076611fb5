#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace KVA_MsgQueueHelper
{

/// The ids that `msgKeepInProcess` named. Any thread may use it.
///
/// A queue drops the runtime's own ids from other processes as it reads them. These are judged only when a message
/// comes to be handled, since a library names them at its start while its queue may already be taking messages in.
class KeptIds
{
public:
    static KeptIds& Get();

    void Add(unsigned uFirst, unsigned uLast);
    bool Contains(unsigned uMessage) const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<unsigned, unsigned>> m_ranges;
};

} // namespace KVA_MsgQueueHelper
