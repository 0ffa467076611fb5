#include "ParkSIPMSGHelper.h"

#include "ParkLog.h"

#include <holdbay/CallParkApi.h>
#include <kvamsg/KvaMsgHandler.h>
#include <misc/XmlFile.h>
#include <paramdb/ConfigParser.h>

#include <pugixml.hpp>

namespace
{

/// The user of a SIP address anywhere in the text, else the whole text.
std::string_view ParkedNumber(std::string_view identity)
{
    constexpr std::string_view SCHEME = "sip:";
    const size_t uScheme = identity.find(SCHEME);
    const size_t uAt = identity.find('@', uScheme);
    if (uAt == std::string_view::npos)
        return identity;

    const size_t uUser = uScheme + SCHEME.size();
    return identity.substr(uUser, uAt - uUser);
}

} // namespace

void ParkSIPMSGHelper::ProcessParkSIPMsg(const msgObject& msg)
{
    if (configParser_GetConfigInt(cfg::CallParkVisualNotifySwitch) == 0 ||
        configParser_GetConfigInt(cfg::BSFTActive) == 0)
        return;

    pugi::xml_document document;
    LoadXmlText(document, {static_cast<const char*>(msg.GetExtraData()), static_cast<size_t>(msg.GetExtraSize())});
    PARK_INFO("strTest = %s\n", msg.ExtraText().c_str());

    bool bParked = false;
    if (const pugi::xml_node identity = document.document_element().first_element_by_path("callpark/parked/identity"))
    {
        m_lastParked = {ParkedNumber(identity.child_value()), identity.attribute("display").value()};
        bParked = !m_lastParked.strNumber.view().empty();
        PARK_INFO("strNumber = %s\n", m_lastParked.strNumber.c_str());
    }

    PARK_INFO("msg.wParam = %d,bEnable = %d\n", msg.SignedWParam(), bParked);
    KvaMsgHandler_NotifyAppPayload(false, CALLPARK_MSG_PARKED, msg.wParam, bParked, msgPayload::Of(m_lastParked));
}
