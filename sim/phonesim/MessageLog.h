#pragma once

#include <kva/Message.h>

/// What the stand-ins have received, a line each. It stays in memory, since messages carry passwords and keys, and
/// forgets its oldest lines when it grows large.
class MessageLog
{
public:
    void Add(const std::string& strThread, const msgObject& msg);
    const std::string& GetText() const { return m_strText; }

private:
    std::string m_strText;
};
