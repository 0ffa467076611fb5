#include "sync/SyncProcess.h"

#include <sundry/FeatureSync.h>

#include <strings.h>

#include <protocol/Csta.h>

#include <sstream>

namespace NS_CU
{

std::string CSyncProcessBase::GetXmlSyncData(int nAccountId) const
{
    pugi::xml_document document;
    if (!AddSyncDataToXml(document, nAccountId))
        return {};

    std::ostringstream stream;
    stream << CSTA_DECLARATION;
    document.print(stream, "", pugi::format_indent);

    std::string strBody = stream.str();
    std::erase(strBody, '\n');
    return strBody;
}

std::unique_ptr<CSyncProcessBase> CSyncProcessFactory::ConstructByEume(int nFeature, const void* pData)
{
    if (nFeature == SYNC_FEATURE_DND)
        return std::make_unique<CSyncDndProcess>();
    if (nFeature == SYNC_FEATURE_FORWARD)
        return std::make_unique<CSyncForwardProcess>(pData != nullptr ? *static_cast<const int*>(pData) : FWD_ALWAYS);
    return nullptr;
}

std::unique_ptr<CSyncProcessBase> CSyncProcessFactory::ConstructByString(std::string_view elementName)
{
    if (elementName == "DoNotDisturbEvent")
        return std::make_unique<CSyncDndProcess>();
    if (elementName == "ForwardingEvent")
        return std::make_unique<CSyncForwardProcess>();
    if (CSyncAcdProcess::IsAgentEvent(elementName))
        return std::make_unique<CSyncAcdProcess>();
    return nullptr;
}

pugi::xml_node AppendCstaRequest(pugi::xml_document& document, const char* pszName)
{
    pugi::xml_node request = document.append_child(pszName);
    request.append_attribute("xmlns") = CSTA_NAMESPACE;
    return request;
}

std::optional<bool> ReadCstaFlag(pugi::xml_node parent, const char* pszChild)
{
    const char* pszText = parent.child_value(pszChild);
    if (strcasecmp(pszText, "true") == 0)
        return true;
    if (strcasecmp(pszText, "false") == 0)
        return false;
    return std::nullopt;
}

} // namespace NS_CU
