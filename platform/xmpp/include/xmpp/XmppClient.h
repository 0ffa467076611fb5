// As much of an XMPP client as presence needs. Any thread may call these, also several at once; each blocks until the
// server has answered, for at most ten seconds, whatever the server sends or holds back.
//
// TLS is required. The server's certificate must name the domain of the JID, and be vouched for by the system's
// authorities or by a PEM file in XMPP_TRUST_FOLDER.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

namespace NS_XMPP
{
class CSession;
}

inline constexpr char XMPP_TRUST_FOLDER[] = "/config/certs/ca";

/// What the library may hold at once of a connection, its XML parser included, and what it may read of the server
/// between two whole stanzas, where the kernel counts that (docs/porting.md says which bounds hold where); past either
/// the connection ends, with one line in the log. The parser keeps every name and namespace prefix that the server has
/// used, for the whole session, so this bounds those too. The largest answers that presence asks for, a roster or an
/// address book of some thousand contacts, come to a few hundred KB of text and a few MB as the library's tree of
/// elements. The session's thread has a stack of its own, sized so that a stanza nested as deep as this bound allows
/// still fits it, whatever stack limit the process was started with.
inline constexpr size_t XMPP_MOST_HELD_BYTES = 16 * 1024 * 1024;

/// The processor time that the client's thread may spend at once on reading what the server sends, whole stanzas or
/// not; past it the connection ends, with one line in the log. It is a budget that starts full and that the session's
/// time refills at XMPP_READING_SHARE_PERCENT of a core, up to full again: over a session, what a server sends takes at
/// most a minute of the phone's processor and that share of it. A stanza costs the library more than its length: it
/// adds a child by walking the elder ones and a piece of text by scanning the text so far, and the parser hands it a
/// piece at every read and every escape (the desktops' expat, Debian 12's 2.5.0-1+deb12u1, was seen to read an
/// unfinished token again at every read). Measured as the session thread's time, a roster push of 20,000 items took
/// 1.7 s on a desktop's core and 3.7 s under qemu's emulation of ARM, and a whole message of 12 MiB 0.8 s and 46 s; a
/// phone's ARM core was not measured, and is estimated at ten to twenty times slower than a desktop's for the largest
/// stanzas. A minute leaves them room.
inline constexpr std::chrono::seconds XMPP_MOST_READING_TIME{60};

/// The share of a core at which the budget of reading time refills, and so what a server that keeps the client busy
/// takes of the phone in the long run: a quarter leaves the screen three quarters of a core, whatever the server does.
/// Ordinary traffic in bursts costs more than that for a while, which the minute absorbs: 2,000 small presences a
/// second, each in a TLS record of its own, were measured at 20 % of a desktop's core and 58 % under qemu, which the
/// budget carries for three minutes.
inline constexpr unsigned XMPP_READING_SHARE_PERCENT = 25;

/// The processor time that one read of what the server sends, at most 4 KiB, may cost the client's thread, whatever the
/// budget still holds; past it the connection ends within that read, with one line in the log, so that neither the
/// phone's processor nor a caller of xmpp_open() or xmpp_close() waits on it. The library grows a text by each piece
/// that the parser hands it, and a line's end is a piece: a read of empty lines after a text of 12 MiB was measured at
/// 1.3 s of a desktop's core, and after 8 MiB at 72 s under qemu's emulation of ARM; a read of small elements beside
/// some 700,000 others at 0.3 s and 1.5 s.
inline constexpr std::chrono::milliseconds XMPP_MOST_ROUND_TIME{500};

/// The most attributes that one start tag from the server may carry; past it the connection ends at that tag, with one
/// line in the log. The library keeps a tag's attributes in a table that it grows one at a time, at a cost that grows
/// with the square of their number, all inside one hand-on of the parser, where the limit of a read cannot look: a tag
/// of 100,000 attributes was measured at some 19 s of a desktop's core. A stanza carries a handful (to, from, id,
/// type, xml:lang; the parser takes the namespace declarations itself) and an extension's element a few more: 256
/// leaves them ample room, and keeps the table's cost far below the limit of a read.
inline constexpr size_t XMPP_MOST_ATTRIBUTES = 256;

/// Gets a stanza on the client's own thread, where it must not call the client. The length counts the closing zero.
using XmppPushHandler = int (*)(const char* pszText, unsigned uLength);

struct _XMPP_CONN_INFO
{
    std::string strJid; ///< with the resource
    std::string strPassword;
    std::string strHost; ///< when empty, DNS says where the JID's domain is served
    int nPort = 0;       ///< of `strHost`; 0 for the usual one
    int nPriority = 5;
    std::string strStorageNamespace;   ///< of "contact_storage" in the user's private storage
    XmppPushHandler pfnPush = nullptr; ///< for "iq" stanzas that set something
    XmppPushHandler pfnPushPresence = nullptr;
};

/// A connection, closed at first and again when it is destroyed. Its members are the client's.
struct _XMPP_CONN
{
    mutable std::mutex mutex;
    std::shared_ptr<NS_XMPP::CSession> pSession;
};

enum XmppRequestKind : int
{
    /// Signs up for roster pushes. The contacts' states follow the first presence that the user announces.
    XMPP_REQ_ALL_PRESENCE = 0x40000002,
    XMPP_REQ_SET_PRESENCE = 0x10000020, ///< takes `eShow`, and has no answer
    XMPP_REQ_VCARD = 0x10000008,        ///< takes `strJid`
    XMPP_REQ_ADDRESS_BOOK = 0x40000010,
};

enum XmppShow : int
{
    XMPP_SHOW_ONLINE = 0,
    XMPP_SHOW_CHAT = 1,
    XMPP_SHOW_AWAY = 2,
    XMPP_SHOW_EXTENDED_AWAY = 3,
    XMPP_SHOW_BUSY = 4,
    XMPP_SHOW_OFFLINE = 5,
};

struct XmppArgument
{
    XmppShow eShow = XMPP_SHOW_ONLINE;
    std::string strJid{};
};

enum XmppResult : int
{
    XMPP_RESULT_OK = 0,
    XMPP_RESULT_INVALID = 1,       ///< the arguments are unusable
    XMPP_RESULT_NOT_CONNECTED = 2, ///< also for a refused login or certificate
    XMPP_RESULT_TIMEOUT = 3,
    XMPP_RESULT_REFUSED = 4, ///< the answer is an error stanza
};

/// Connects and logs in, in place of any earlier connection.
XmppResult xmpp_open(_XMPP_CONN* pConn, const _XMPP_CONN_INFO* pInfo);
/// Sends what is queued and hangs up; waiting requests fail. Harmless when there is no connection.
void xmpp_close(_XMPP_CONN* pConn);
/// Does not block.
bool xmpp_is_open(const _XMPP_CONN* pConn);

/// `pAnswer`, which may be null, gets the whole answering stanza.
XmppResult xmpp_request(_XMPP_CONN* pConn, XmppRequestKind eKind, std::string* pAnswer,
                        const XmppArgument& argument = {});
