#pragma once

#include <kva/Descriptor.h>

#include <chrono>
#include <optional>
#include <string>

struct addrinfo;

namespace NS_TA
{

/// Asks a server whether a URL works, with one HTTP/1.0 GET whose answer is "OK" or "NOK". Blocks, in real time, for
/// 25 seconds at most.
/// One object serves one check.
class Load_URL
{
public:
    enum class Outcome
    {
        NoAnswer = -1, ///< or a status other than 200
        Ok = 0,
        NotOk = 1,
        OtherAnswer = 2,
        TimedOut = 3, ///< while the body was due
    };

    Outcome http_receive(std::string_view url);

private:
    using Deadline = std::chrono::steady_clock::time_point;
    using Select = int (chFD_SET::*)(int nWaitMs) const;

    bool http_parse_url(std::string_view url);
    /// The beginning of the body of a 200 answer.
    std::optional<std::string> http_get();
    /// Sends the request and gives the status.
    std::optional<int> http_query();
    bool Connect();
    bool sockSetBlocking(bool bBlocking) const;
    bool sockAsyncConnect(const addrinfo& address) const;
    std::optional<int> ReadContentLength();
    std::optional<std::string> http_read_line();
    std::optional<std::string> http_read_buffer(int nLength);
    /// False when the time, or that of the whole check, runs out, or the worker is told to end.
    bool WaitFor(Select select, Deadline deadline) const;

    std::string m_strHost;
    int m_nPort = 0;
    std::string m_strFileName;
    /// False where the URL may hold a mistyped login: host, port and request line then stay out of the log.
    bool m_bLogsRequest = false;
    chDescriptor m_socket;
    bool m_bBodyTimedOut = false;
    Deadline m_checkDeadline;
};

} // namespace NS_TA
