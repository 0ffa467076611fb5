// The stanzas that the client sends, as text. Every value is escaped here.
#pragma once

#include <xmpp/XmppClient.h>

#include <string_view>

namespace NS_XMPP
{

/// Both are empty when the argument does not fit.
std::string PresenceStanza(XmppShow eShow, int nPriority);
std::string QueryStanza(XmppRequestKind eKind, std::string_view id, std::string_view jid,
                        std::string_view storageNamespace);

/// The answer to somebody's "iq": done, or not offered here. Without `to` it goes to the server.
std::string ReplyStanza(std::string_view id, std::string_view to, bool bDone);

} // namespace NS_XMPP
