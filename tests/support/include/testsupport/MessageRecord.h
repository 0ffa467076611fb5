#pragma once

#include <kva/Message.h>

#include <gmock/gmock.h>

#include <vector>

/// Copies of messages, oldest first.
class MessageRecord
{
public:
    void Add(const msgObject& msg) { m_messages.push_back(msg); }
    void Clear() { m_messages.clear(); }

    std::vector<msgObject> All() const { return m_messages; }
    std::vector<msgObject> Of(unsigned uMessage) const { return InRange(uMessage, uMessage); }
    std::vector<msgObject> InRange(unsigned uFirst, unsigned uLast) const;
    std::vector<unsigned> Ids() const;
    size_t Count(unsigned uMessage) const { return Of(uMessage).size(); }

    /// The newest of that id. When there is none the test fails, and the message is an empty one.
    msgObject Last(unsigned uMessage) const;

private:
    std::vector<msgObject> m_messages;
};

/// Matches a message by id and parameters; each may be a value or a matcher such as `testing::_`.
testing::Matcher<const msgObject&> IsMessage(unsigned uMessage, testing::Matcher<int> wParam = testing::_,
                                             testing::Matcher<int> lParam = testing::_);

/// The bytes of a record, to go with a message.
template <class Record>
requires(std::is_class_v<Record>&& std::is_trivially_copyable_v<Record> &&
         !std::is_same_v<Record, std::string_view>) std::string AsExtra(const Record& record)
{
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

/// A text with its terminating zero.
inline std::string AsExtra(std::string_view text)
{
    return std::string(text) + '\0';
}

namespace KVA_MsgQueueHelper
{
void PrintTo(const msgObject& msg, std::ostream* pStream);
}
