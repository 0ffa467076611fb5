#include "LoadUrl.h"

#include "WorkersLog.h"

#include <kva/Thread.h>
#include <misc/Numbers.h>
#include <misc/Text.h>
#include <misc/Url.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <netdb.h>
#include <sys/socket.h>

namespace NS_TA
{
namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kScheme = "http://";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kContentLength = "content-length:";
constexpr char http_user_agent[] = "";
constexpr int kDefaultPort = 80;
constexpr int kStatusOk = 200;

constexpr int kConnectTries = 5;
constexpr auto kConnectTimeLimit = 5s;
constexpr auto kLineTimeLimit = 15s;
constexpr auto kBodyTimeLimit = 5s;
/// For the whole check: a server that sends a header line now and then must not hold a worker for a hundred lines.
/// A slow connection, a slow status line and a slow body may still each take all of their own limit.
constexpr auto kCheckTimeLimit = kConnectTimeLimit + kLineTimeLimit + kBodyTimeLimit;
/// The longest that a silent server can hold up the end of a worker.
constexpr auto kShutdownLag = 250ms;

constexpr size_t kMaxFileNameLength = 256;
constexpr size_t kMaxLineLength = 511;
constexpr int kMaxHeaderLines = 100;
/// Far more than any answer that means something; the rest of a body is read and thrown away.
constexpr size_t kBodyChunkSize = 512;

bool IsWorkerEnding()
{
    const chThreadLocal* pThread = msgGetCurrentThreadObject();
    return pThread != nullptr && pThread->IsShuttingDown();
}

std::string RequestText(const std::string& strFileName, const std::string& strHost)
{
    // The empty agent and the host without its port are what the servers of URL keys have always been sent.
    const std::string strPath = PercentEncodeOnly(strFileName.substr(0, kMaxFileNameLength), "");
    return CommonAPI_FormatString("GET /%s HTTP/1.0\r\nUser-Agent: %s\r\nHost: %s\r\n"
                                  "Accept: */*\r\nConnection: Keep-Alive\r\n\r\n",
                                  strPath.c_str(), http_user_agent, strHost.c_str());
}

/// For the log: the query is where a key's URL carries PINs and passwords.
std::string WithoutQuery(const std::string& strFileName)
{
    return strFileName.substr(0, strFileName.find('?'));
}

Load_URL::Outcome Judge(std::string_view body)
{
    if (body.starts_with(kByteOrderMark))
        body.remove_prefix(kByteOrderMark.size());
    if (body == "OK")
        return Load_URL::Outcome::Ok;
    return body == "NOK" ? Load_URL::Outcome::NotOk : Load_URL::Outcome::OtherAnswer;
}

} // namespace

Load_URL::Outcome Load_URL::http_receive(std::string_view url)
{
    m_checkDeadline = Clock::now() + kCheckTimeLimit;
    if (!http_parse_url(url))
        return Outcome::NoAnswer;
    if (const std::optional<std::string> body = http_get())
        return Judge(*body);
    return m_bBodyTimedOut ? Outcome::TimedOut : Outcome::NoAnswer;
}

bool Load_URL::http_parse_url(std::string_view url)
{
    if (!url.starts_with(kScheme) || HasControlCharacters(url))
    {
        TA_INFO("Invalid url - must start with 'http://'\n");
        return false;
    }

    // No login is sent, but a user name before the host must not be taken for the host.
    const UrlAuthority parts = SplitUrlAuthority(url);
    if (!parts.bValid)
    {
        TA_WARN("Invalid port in url\n");
        return false;
    }

    m_strHost = parts.host;
    m_nPort = parts.port ? LeadingNumber(*parts.port) : kDefaultPort;
    m_strFileName = parts.rest.substr(parts.rest.starts_with('/') ? 1 : 0);
    m_bLogsRequest = !UrlHostMayBeLogin(url);
    if (m_bLogsRequest)
        TA_INFO("host=(%s), port=%d, filename=(%s)\n\n", m_strHost.c_str(), m_nPort,
                WithoutQuery(m_strFileName).c_str());
    else
        TA_INFO("host, port and filename of %s\n\n", UrlForLog(url).c_str());
    return true;
}

std::optional<std::string> Load_URL::http_get()
{
    if (const int nStatus = http_query().value_or(-1); nStatus != kStatusOk)
    {
        TA_INFO("Return Not 200OK, ret = %d\n", nStatus);
        return std::nullopt;
    }

    const std::optional<int> length = ReadContentLength();
    if (!length)
        return std::nullopt;
    std::optional<std::string> body = http_read_buffer(*length);
    if (!body)
        TA_INFO("Read error while reading data\n");
    return body;
}

std::optional<int> Load_URL::http_query()
{
    if (!Connect())
        return std::nullopt;

    if (m_bLogsRequest)
        TA_INFO("query header:\n%s \n\n", RequestText(WithoutQuery(m_strFileName), m_strHost).c_str());
    const std::string strRequest = RequestText(m_strFileName, m_strHost);
    if (send(m_socket.Get(), strRequest.data(), strRequest.size(), MSG_NOSIGNAL) != std::ssize(strRequest))
    {
        TA_WARN("Write error on socket while writing header\n");
        return std::nullopt;
    }

    const std::optional<std::string> statusLine = http_read_line();
    if (!statusLine)
    {
        TA_WARN("Read error on socket while reading result\n");
        return std::nullopt;
    }
    int nStatus = 0;
    if (std::sscanf(statusLine->c_str(), "HTTP/1.%*d %03d", &nStatus) != 1)
    {
        TA_WARN("Invalid answer from data server\n");
        return std::nullopt;
    }
    TA_WARN("recv header:\n%s \n ret = %d\n\n", statusLine->c_str(), nStatus);
    return nStatus;
}

bool Load_URL::Connect()
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* pAddress = nullptr;
    if (getaddrinfo(m_strHost.c_str(), std::to_string(m_nPort).c_str(), &hints, &pAddress) != 0)
    {
        TA_WARN("No such host\n");
        return false;
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> pOwned(pAddress, freeaddrinfo);

    m_socket = chDescriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!m_socket || !sockSetBlocking(false))
    {
        TA_WARN("Can't create socket\n");
        return false;
    }
    for (int nTry = 0; nTry < kConnectTries; ++nTry)
    {
        if (sockAsyncConnect(*pAddress))
            return true;
    }
    TA_WARN("Can't connect to host\n");
    return false;
}

bool Load_URL::sockSetBlocking(bool bBlocking) const
{
    const int nFlags = fcntl(m_socket.Get(), F_GETFL);
    return nFlags >= 0 && fcntl(m_socket.Get(), F_SETFL, bBlocking ? nFlags & ~O_NONBLOCK : nFlags | O_NONBLOCK) == 0;
}

bool Load_URL::sockAsyncConnect(const addrinfo& address) const
{
    if (connect(m_socket.Get(), address.ai_addr, address.ai_addrlen) == 0 || errno == EISCONN)
        return true;
    if ((errno != EINPROGRESS && errno != EALREADY) ||
        !WaitFor(&chFD_SET::writeSelect, Clock::now() + kConnectTimeLimit))
        return false;

    int nError = 0;
    socklen_t uSize = sizeof(nError);
    return getsockopt(m_socket.Get(), SOL_SOCKET, SO_ERROR, &nError, &uSize) == 0 && nError == 0;
}

std::optional<int> Load_URL::ReadContentLength()
{
    int nLength = 0;
    for (int nLines = 0;; ++nLines)
    {
        const std::optional<std::string> line = nLines < kMaxHeaderLines ? http_read_line() : std::nullopt;
        if (!line)
        {
            TA_INFO("Read error on socket while reading result\n");
            return std::nullopt;
        }
        if (line->empty())
            break;
        if (StartsWithNoCase(*line, kContentLength))
            nLength = LeadingNumber(line->substr(kContentLength.size()), nLength);
    }

    if (nLength > 0)
        return nLength;
    TA_INFO("No/Bad length in header\n");
    return std::nullopt;
}

std::optional<std::string> Load_URL::http_read_line()
{
    const Deadline deadline = Clock::now() + kLineTimeLimit;
    std::string strLine;
    char ch = 0;
    while (WaitFor(&chFD_SET::readSelect, deadline) && recv(m_socket.Get(), &ch, 1, 0) == 1)
    {
        if (ch == '\n')
            return strLine;
        if (ch != '\r' && strLine.size() < kMaxLineLength)
            strLine += ch;
    }
    return std::nullopt;
}

std::optional<std::string> Load_URL::http_read_buffer(int nLength)
{
    const Deadline deadline = Clock::now() + kBodyTimeLimit;
    std::string strBody;
    for (auto uLeft = static_cast<size_t>(nLength); uLeft > 0;)
    {
        m_bBodyTimedOut = !WaitFor(&chFD_SET::readSelect, deadline);
        char chunk[kBodyChunkSize];
        const ssize_t nRead = m_bBodyTimedOut ? 0 : recv(m_socket.Get(), chunk, std::min(uLeft, sizeof(chunk)), 0);
        if (nRead <= 0)
            return std::nullopt;
        if (strBody.size() < kBodyChunkSize)
            strBody.append(chunk, static_cast<size_t>(nRead));
        uLeft -= static_cast<size_t>(nRead);
    }
    return strBody;
}

bool Load_URL::WaitFor(Select select, Deadline deadline) const
{
    deadline = std::min(deadline, m_checkDeadline);
    int nReady = 0;
    while (nReady == 0 && !IsWorkerEnding())
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms)
            break;
        nReady = (chFD_SET(m_socket.Get()).*select)(static_cast<int>(std::min(left, kShutdownLag).count()));
    }
    return nReady > 0;
}

} // namespace NS_TA
