#include "ReadingBounds.h"

#include <logsink/Log.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <linux/tcp.h>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <utility>

namespace NS_XMPP
{
namespace
{

/// The library reads up to 4 KiB in a round, and a TLS record carries up to 16 KiB: after the round that takes a record
/// from the socket, up to three more read the rest of it with nothing to read on the socket. Four more are counted as
/// reading, one to spare.
constexpr unsigned kLibraryReadBytes = 4 * 1024;
constexpr unsigned kMostTlsRecordBytes = 16 * 1024;
constexpr unsigned kReadingRoundsPerTlsRecord = kMostTlsRecordBytes / kLibraryReadBytes;
/// The thread's clock is a call into the kernel, which costs more than most pieces that the parser hands on. The
/// dearest piece seen, the end of a line of a text of 12 MiB, costs the library some 0.3 ms on a desktop's core, so a
/// round overruns its limit by little.
constexpr unsigned kHandOnsPerClockLook = 8;

// The library's blocks, each behind a head that holds its size, so that what a connection holds can be counted. The
// count is a size_t of the session, and changes on the session's own thread only.
constexpr size_t kHeadBytes = alignof(std::max_align_t);
static_assert(kHeadBytes >= sizeof(size_t));

void* AllocateCounted(size_t uSize, void* pHeld)
{
    auto* pHead = static_cast<unsigned char*>(std::malloc(kHeadBytes + uSize));
    if (pHead == nullptr)
        return nullptr;
    std::memcpy(pHead, &uSize, sizeof(uSize));
    *static_cast<size_t*>(pHeld) += uSize;
    return pHead + kHeadBytes;
}

/// The head and the size of a block of AllocateCounted().
std::pair<unsigned char*, size_t> HeadOf(void* pBlock)
{
    unsigned char* pHead = static_cast<unsigned char*>(pBlock) - kHeadBytes;
    size_t uSize = 0;
    std::memcpy(&uSize, pHead, sizeof(uSize));
    return {pHead, uSize};
}

void FreeCounted(void* pBlock, void* pHeld)
{
    if (pBlock == nullptr)
        return;
    const auto [pHead, uSize] = HeadOf(pBlock);
    *static_cast<size_t*>(pHeld) -= uSize;
    std::free(pHead);
}

void* ReallocateCounted(void* pBlock, size_t uSize, void* pHeld)
{
    if (pBlock == nullptr)
        return AllocateCounted(uSize, pHeld);
    const auto [pHead, uOldSize] = HeadOf(pBlock);
    auto* pNewHead = static_cast<unsigned char*>(std::realloc(pHead, kHeadBytes + uSize));
    if (pNewHead == nullptr)
        return nullptr;
    std::memcpy(pNewHead, &uSize, sizeof(uSize));
    *static_cast<size_t*>(pHeld) += uSize - uOldSize;
    return pNewHead + kHeadBytes;
}

/// Said once in a run, as the porting guide tells: without the count, sessions have no bound of the bytes that the
/// server sends without ending a stanza, only the others.
void LogMissingByteCount()
{
    static std::once_flag s_logged;
    std::call_once(s_logged, [] {
        app_log(kXmppLogModule, APP_LOG_WARNING,
                "xmpp: the kernel does not count the bytes that a socket has received (TCP_INFO, Linux 4.1); the "
                "sessions are not held to %zu bytes read between whole stanzas\n",
                XMPP_MOST_HELD_BYTES);
    });
}

/// What the library has read from the socket so far: what has come in, less what still waits to be read. Nothing where
/// the kernel does not say. Asked in this order, the two answers can only count a little of what arrives in between as
/// read, never less than nothing.
std::optional<uint64_t> BytesReadFrom(int nSocket)
{
    int nWaiting = 0;
    tcp_info info{};
    socklen_t uLength = sizeof(info);
    if (ioctl(nSocket, FIONREAD, &nWaiting) != 0 || nWaiting < 0 ||
        getsockopt(nSocket, IPPROTO_TCP, TCP_INFO, &info, &uLength) != 0)
        return std::nullopt;
    if (uLength < offsetof(tcp_info, tcpi_bytes_received) + sizeof(info.tcpi_bytes_received))
    {
        LogMissingByteCount();
        return std::nullopt;
    }
    if (info.tcpi_bytes_received < static_cast<uint64_t>(nWaiting))
        return std::nullopt;
    return info.tcpi_bytes_received - static_cast<uint64_t>(nWaiting);
}

std::chrono::nanoseconds KernelTime(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// The processor time that this thread has had. It measures work, not waits, so it comes from the kernel and not from
/// the runtime's clock, which a test may hold still.
std::chrono::nanoseconds ThreadTime()
{
    return KernelTime(CLOCK_THREAD_CPUTIME_ID);
}

/// What refills the budget of processor time is the time that the processor has had to do other things, so it also
/// comes from the kernel.
std::chrono::nanoseconds MonotonicTime()
{
    return KernelTime(CLOCK_MONOTONIC);
}

} // namespace

CReadingBounds::CReadingBounds() : m_libraryMemory{AllocateCounted, FreeCounted, ReallocateCounted, &m_uHeldBytes} {}

void CReadingBounds::StartServing()
{
    m_refilledAt = MonotonicTime();
}

void CReadingBounds::BeginRound()
{
    m_roundStartTime = ThreadTime();
    m_roundCharged = {};
    m_uUnclockedHandOns = 0;
}

void CReadingBounds::Awaited(bool bArrived)
{
    m_bReadingRound = bArrived || m_uReadingRoundsDue > 0;
    if (bArrived)
        m_uReadingRoundsDue = kReadingRoundsPerTlsRecord;
    else if (m_uReadingRoundsDue > 0)
        --m_uReadingRoundsDue;
    RefillReadingBudget();
}

void CReadingBounds::EndRound()
{
    if (!m_bReadingRound)
        return;
    ChargeReading();
}

void CReadingBounds::OnWholeStanza(int nSocket)
{
    m_uReadAtLastStanza = BytesReadFrom(nSocket).value_or(0);
    ChargeReading();
}

void CReadingBounds::AfterStanza()
{
    m_roundStartTime = ThreadTime();
}

void CReadingBounds::ChargeReading()
{
    const std::chrono::nanoseconds now = ThreadTime();
    m_readingBudget -= now - m_roundStartTime;
    m_roundCharged += now - m_roundStartTime;
    m_roundStartTime = now;
}

void CReadingBounds::RefillReadingBudget()
{
    const std::chrono::nanoseconds now = MonotonicTime();
    m_readingBudget = std::min<std::chrono::nanoseconds>(
        m_readingBudget + (now - m_refilledAt) * XMPP_READING_SHARE_PERCENT / 100, XMPP_MOST_READING_TIME);
    m_refilledAt = now;
}

bool CReadingBounds::MayHandOn()
{
    if (!ParserRefused() && ++m_uUnclockedHandOns >= kHandOnsPerClockLook)
    {
        m_uUnclockedHandOns = 0;
        m_bRoundTooDear = m_roundCharged + (ThreadTime() - m_roundStartTime) > XMPP_MOST_ROUND_TIME;
    }
    // A stopped parser may still hand on the end of the tag that it stopped at.
    return !ParserRefused();
}

void CReadingBounds::RefuseDoctype()
{
    m_bDoctype = true;
}

void CReadingBounds::RefuseAttributes()
{
    m_bTooManyAttributes = true;
}

void CReadingBounds::RefuseMalformed(const char* pszError)
{
    if (m_pszMalformed == nullptr)
        m_pszMalformed = pszError != nullptr ? pszError : "unknown error";
}

CReadingBounds::Bound CReadingBounds::Passed(int nSocket) const
{
    if (m_bDoctype)
        return Bound::Doctype;
    if (m_bTooManyAttributes)
        return Bound::Attributes;
    if (m_pszMalformed != nullptr)
        return Bound::Malformed;
    if (m_uHeldBytes > XMPP_MOST_HELD_BYTES)
        return Bound::Held;
    if (ReadPastTheBound(nSocket))
        return Bound::Read;
    if (m_bRoundTooDear)
        return Bound::RoundTime;
    return m_readingBudget < std::chrono::nanoseconds::zero() ? Bound::ReadingTime : Bound::None;
}

void CReadingBounds::CheckAllGivenBack() const
{
    if (m_uHeldBytes != 0)
        app_log(kXmppLogModule, APP_LOG_WARNING,
                "xmpp: the count of what the session held is off by %lld bytes at its end\n",
                static_cast<long long>(static_cast<std::ptrdiff_t>(m_uHeldBytes)));
}

void CReadingBounds::LogHangingUp(Bound eBound) const
{
    switch (eBound)
    {
    case Bound::Held:
        return app_log(kXmppLogModule, APP_LOG_WARNING,
                       "xmpp: more than %zu bytes of what the server sent held at once; hanging up\n",
                       XMPP_MOST_HELD_BYTES);
    case Bound::Read:
        return app_log(kXmppLogModule, APP_LOG_WARNING,
                       "xmpp: more than %zu bytes read from the server since its last whole stanza; hanging up\n",
                       XMPP_MOST_HELD_BYTES);
    case Bound::ReadingTime:
        return app_log(kXmppLogModule, APP_LOG_WARNING,
                       "xmpp: what the server sent has cost more than %lld s of processor time and %u%% of a core "
                       "since; hanging up\n",
                       static_cast<long long>(XMPP_MOST_READING_TIME.count()), XMPP_READING_SHARE_PERCENT);
    case Bound::RoundTime:
        return app_log(kXmppLogModule, APP_LOG_WARNING,
                       "xmpp: one read of what the server sent has cost more than %lld ms of processor time; hanging "
                       "up\n",
                       static_cast<long long>(XMPP_MOST_ROUND_TIME.count()));
    case Bound::Doctype:
        return app_log(kXmppLogModule, APP_LOG_WARNING,
                       "xmpp: the server's stream has a DOCTYPE, which XMPP forbids, as its entities could take the "
                       "phone's memory and processor; hanging up\n");
    case Bound::Attributes:
        return app_log(kXmppLogModule, APP_LOG_WARNING,
                       "xmpp: a start tag from the server has more than %zu attributes; hanging up\n",
                       XMPP_MOST_ATTRIBUTES);
    case Bound::Malformed:
        return app_log(kXmppLogModule, APP_LOG_WARNING,
                       "xmpp: the server's stream is not well-formed XML (%s); hanging up\n", m_pszMalformed);
    case Bound::None:
        return;
    }
}

/// The library's XML parser holds the unfinished part of a stanza, up to all that has been read since the last whole
/// one. Its blocks count among what the library holds (ParserMemory.h); this bound holds whatever the parser does.
bool CReadingBounds::ReadPastTheBound(int nSocket) const
{
    const uint64_t uRead = BytesReadFrom(nSocket).value_or(0);
    return uRead > m_uReadAtLastStanza && uRead - m_uReadAtLastStanza > XMPP_MOST_HELD_BYTES;
}

} // namespace NS_XMPP
