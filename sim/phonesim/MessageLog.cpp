/*
 * Writes each message as one line, its extra bytes in hexadecimal, and drops old lines from the
 * front.
 */
#include "MessageLog.h"

#include <kva/Messaging.h>
#include <misc/Text.h>

void MessageLog::Add(const std::string& strThread, const msgObject& msg)
{
    constexpr char HEX_DIGITS[] = "0123456789abcdef";
    constexpr size_t MAX_SIZE = KVA_MsgQueueHelper::MSG_MAX_EXTRA_SIZE;

    m_strText +=
        CommonAPI_FormatString("%s 0x%x %d %d", strThread.c_str(), msg.message, msg.SignedWParam(), msg.SignedLParam());
    if (msg.GetExtraSize() > 0)
        m_strText += ' ';
    for (const uint8_t uByte : msg.ExtraBytes())
        m_strText += {HEX_DIGITS[uByte >> 4], HEX_DIGITS[uByte & 0xf]};
    m_strText += '\n';

    // Cuts just after a line end, so whole lines remain; the newline added above guarantees a
    // match.
    if (m_strText.size() > MAX_SIZE)
        m_strText.erase(0, m_strText.find('\n', m_strText.size() - MAX_SIZE / 2) + 1);
}
