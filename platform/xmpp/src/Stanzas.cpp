#include "Stanzas.h"

#include <misc/Url.h>

namespace NS_XMPP
{
namespace
{

/// By XmppShow.
constexpr std::string_view kShowTexts[] = {"", "chat", "away", "xa", "dnd"};

/// Nothing for an empty value.
std::string StanzaAttribute(std::string_view name, std::string_view value)
{
    if (value.empty())
        return {};

    std::string strText = " " + std::string(name) + "='";
    for (const char c : value)
    {
        if (c == '\'' || c == '&' || c == '<' || c == '>')
            strText += "&#" + std::to_string(static_cast<int>(c)) + ';';
        else
            strText += c;
    }
    return strText + '\'';
}

std::string Iq(std::string_view type, std::string_view id, std::string_view to, const std::string& strContent)
{
    return "<iq" + StanzaAttribute("type", type) + StanzaAttribute("id", id) + StanzaAttribute("to", to) + '>' +
           strContent + "</iq>";
}

} // namespace

std::string PresenceStanza(XmppShow eShow, int nPriority)
{
    if (eShow == XMPP_SHOW_OFFLINE)
        return "<presence type='unavailable'/>";
    if (eShow < 0 || eShow >= std::ssize(kShowTexts))
        return {};

    const std::string strShow = eShow == XMPP_SHOW_ONLINE ? "" : "<show>" + std::string(kShowTexts[eShow]) + "</show>";
    return "<presence>" + strShow + "<priority>" + std::to_string(nPriority) + "</priority></presence>";
}

std::string QueryStanza(XmppRequestKind eKind, std::string_view id, std::string_view jid,
                        std::string_view storageNamespace)
{
    switch (eKind)
    {
    case XMPP_REQ_ALL_PRESENCE:
        return Iq("get", id, {}, "<query xmlns='jabber:iq:roster'/>");
    case XMPP_REQ_VCARD:
        // XML has no way to carry a control character, and the server would hang up on one.
        return jid.empty() || HasControlCharacters(jid) ? "" : Iq("get", id, jid, "<vCard xmlns='vcard-temp'/>");
    case XMPP_REQ_ADDRESS_BOOK:
        return Iq("get", id, {},
                  "<query xmlns='jabber:iq:private'><contact_storage" + StanzaAttribute("xmlns", storageNamespace) +
                      "/></query>");
    default:
        return {};
    }
}

std::string ReplyStanza(std::string_view id, std::string_view to, bool bDone)
{
    return bDone
               ? Iq("result", id, to, {})
               : Iq("error", id, to,
                    "<error type='cancel'><service-unavailable xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error>");
}

} // namespace NS_XMPP
