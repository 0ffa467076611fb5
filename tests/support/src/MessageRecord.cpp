/*
 * Answers questions about recorded messages, in order of arrival, and supplies the gtest matcher
 * and printer for them.
 */
#include <testsupport/MessageRecord.h>

#include <algorithm>

// Both bounds belong to the range, so equal bounds select a single id.
std::vector<msgObject> MessageRecord::InRange(unsigned uFirst, unsigned uLast) const
{
    std::vector<msgObject> found;
    std::copy_if(m_messages.begin(), m_messages.end(), std::back_inserter(found),
                 [=](const msgObject& msg) { return uFirst <= msg.message && msg.message <= uLast; });
    return found;
}

std::vector<unsigned> MessageRecord::Ids() const
{
    std::vector<unsigned> ids;
    for (const msgObject& msg : m_messages)
        ids.push_back(msg.message);
    return ids;
}

// The newest match wins. Without one the test is marked as failed, but a default message is
// returned so that the caller can go on.
msgObject MessageRecord::Last(unsigned uMessage) const
{
    const std::vector<msgObject> found = Of(uMessage);
    if (!found.empty())
        return found.back();

    ADD_FAILURE() << "no message 0x" << std::hex << uMessage << " among " << testing::PrintToString(m_messages);
    return {};
}

// Parameters are compared through their signed views, so a test can write -1 as it stands.
testing::Matcher<const msgObject&> IsMessage(unsigned uMessage, testing::Matcher<int> wParam,
                                             testing::Matcher<int> lParam)
{
    return testing::AllOf(testing::Field("id", &msgObject::message, uMessage),
                          testing::Property("wParam", &msgObject::SignedWParam, wParam),
                          testing::Property("lParam", &msgObject::SignedLParam, lParam));
}

// gtest calls this when it prints a message. The id is in hex and the parameters in decimal: id 16
// with 1 and -1 gives 0x10(1, -1).
void KVA_MsgQueueHelper::PrintTo(const msgObject& msg, std::ostream* pStream)
{
    *pStream << "0x" << std::hex << msg.message << std::dec << '(' << msg.SignedWParam() << ", " << msg.SignedLParam();
    if (msg.GetExtraSize() > 0)
        *pStream << ", " << msg.GetExtraSize() << " bytes " << testing::PrintToString(msg.ExtraText());
    *pStream << ')';
}
