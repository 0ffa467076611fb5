// What a session lets its server cost it, and where it hangs up.
#pragma once

#include <xmpp/XmppClient.h>

#include <strophe.h>

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace NS_XMPP
{

inline constexpr int kXmppLogModule = 64;

/// What a session counts of what its server sends, and the bounds past which it hangs up:
/// - the bytes that the library and its XML parser hold at once (XMPP_MOST_HELD_BYTES);
/// - the bytes read from the socket since the last whole stanza, where the kernel counts them (the same number);
/// - the processor time of reading: a budget that the session's time refills (XMPP_MOST_READING_TIME,
///   XMPP_READING_SHARE_PERCENT), and a limit for each of the library's rounds (XMPP_MOST_ROUND_TIME), which the
///   parser keeps inside the round, as it hands on what it has read (ParserMemory.h);
/// - a DOCTYPE, which an XMPP stream may not carry: the parser stops at its start, before it declares anything;
/// - a start tag of more than XMPP_MOST_ATTRIBUTES attributes: the parser stops before it hands the tag on;
/// - XML that is not well-formed, after which the parser reads nothing more: the session has no way on.
/// The session's own thread alone uses it.
class CReadingBounds
{
public:
    enum class Bound
    {
        None,
        Held,
        Read,
        ReadingTime,
        RoundTime,
        Doctype,
        Attributes,
        Malformed,
    };

    CReadingBounds();
    /// The library's memory functions hold the address of the count: it is neither copied nor moved.
    CReadingBounds(const CReadingBounds&) = delete;
    CReadingBounds& operator=(const CReadingBounds&) = delete;

    /// For the library's context: its blocks count among what the session holds.
    const xmpp_mem_t* LibraryMemory() const { return &m_libraryMemory; }
    /// For the parser's blocks.
    size_t* HeldBytes() { return &m_uHeldBytes; }

    void StartServing();
    /// Before the session waits for the server: a round pays for its look at the socket.
    void BeginRound();
    /// Whether the rest of a TLS record that the library has taken in may still be read, with nothing on the socket.
    bool RecordRestDue() const { return m_uReadingRoundsDue > 0; }
    /// After the wait: whether something arrived. The round reads then, and while the rest of a record is due.
    void Awaited(bool bArrived);
    void EndRound();
    /// Inside a round, at a whole stanza, before the session handles it.
    void OnWholeStanza(int nSocket);
    /// What the session does with a whole stanza is its own work, not the server's.
    void AfterStanza();

    Bound Passed(int nSocket) const;
    void LogHangingUp(Bound eBound) const;
    /// Once the library and its parser have given back all that they took: logs a count that has not come back to
    /// nothing, a fault of the count, which would shift the bound of what a session may hold.
    void CheckAllGivenBack() const;
    /// For the parser, before it hands on a piece of what it has read: false once the round has cost its limit; the
    /// parser then stops.
    bool MayHandOn();
    /// For the parser, at the start of a DOCTYPE.
    void RefuseDoctype();
    /// For the parser, at a start tag of more than XMPP_MOST_ATTRIBUTES attributes.
    void RefuseAttributes();
    /// For the parser, once it has failed on what it read; `pszError` is its own text of why, a lasting string.
    void RefuseMalformed(const char* pszError);

private:
    void ChargeReading();
    void RefillReadingBudget();
    bool ReadPastTheBound(int nSocket) const;
    bool ParserRefused() const { return m_bDoctype || m_bTooManyAttributes || m_bRoundTooDear; }

    size_t m_uHeldBytes = 0; ///< by the library and its parser
    const xmpp_mem_t m_libraryMemory;
    uint64_t m_uReadAtLastStanza = 0; ///< from the socket
    /// The rounds of the library still to come that may read the rest of a TLS record that it has taken in.
    unsigned m_uReadingRoundsDue = 0;
    bool m_bReadingRound = false;
    /// The processor time of the thread that what the server sends may still cost: it starts at
    /// XMPP_MOST_READING_TIME, each reading round spends from it and the time of the session refills it, at
    /// XMPP_READING_SHARE_PERCENT of what passes, up to where it started. Below nothing the session hangs up.
    std::chrono::nanoseconds m_readingBudget = XMPP_MOST_READING_TIME;
    /// On the monotonic clock, when the budget was last refilled.
    std::chrono::nanoseconds m_refilledAt{};
    /// Of the thread, where the reading time of the current round is counted from.
    std::chrono::nanoseconds m_roundStartTime{};
    /// Of the current round, charged before its last whole stanza.
    std::chrono::nanoseconds m_roundCharged{};
    /// Hand-ons since the thread's clock was last looked at.
    unsigned m_uUnclockedHandOns = 0;
    bool m_bRoundTooDear = false;
    bool m_bDoctype = false;
    bool m_bTooManyAttributes = false;
    /// The parser's text of why it failed; null while it has not.
    const char* m_pszMalformed = nullptr;
};

} // namespace NS_XMPP
