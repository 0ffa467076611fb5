#pragma once

#include <diversion/Forward.h>

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace NS_CU
{

/// Translates between one synchronised feature and its CSTA requests and events. An object serves one of either.
class CSyncProcessBase
{
public:
    virtual ~CSyncProcessBase() = default;

    /// Applies an event element. False if it is malformed or the feature is forbidden.
    virtual bool ProcessXmlInfo(pugi::xml_node event, int nAccountId) = 0;

    /// The request that tells the server the account's state, on one line. Empty if there is nothing to tell.
    std::string GetXmlSyncData(int nAccountId) const;

private:
    virtual bool AddSyncDataToXml(pugi::xml_document& document, int nAccountId) const = 0;
};

class CSyncDndProcess : public CSyncProcessBase
{
public:
    bool ProcessXmlInfo(pugi::xml_node event, int nAccountId) override;

private:
    bool AddSyncDataToXml(pugi::xml_document& document, int nAccountId) const override;
};

class CSyncForwardProcess : public CSyncProcessBase
{
public:
    /// The kind is that of the request; an event names its own.
    explicit CSyncForwardProcess(int nKind = FWD_ALWAYS) : m_nKind(nKind) {}

    bool ProcessXmlInfo(pugi::xml_node event, int nAccountId) override;

private:
    bool AddSyncDataToXml(pugi::xml_document& document, int nAccountId) const override;

    int m_nKind;
};

/// Events only: the call center builds its own requests.
class CSyncAcdProcess : public CSyncProcessBase
{
public:
    static bool IsAgentEvent(std::string_view elementName);

    bool ProcessXmlInfo(pugi::xml_node event, int nAccountId) override;

private:
    bool AddSyncDataToXml(pugi::xml_document&, int) const override { return false; }
};

/// Both answer null for what is not synchronised.
class CSyncProcessFactory
{
public:
    static std::unique_ptr<CSyncProcessBase> ConstructByEume(int nFeature, const void* pData);
    /// Names are taken literally, so one with a namespace prefix is unknown.
    static std::unique_ptr<CSyncProcessBase> ConstructByString(std::string_view elementName);
};

/// Adds the root element of a request.
pugi::xml_node AppendCstaRequest(pugi::xml_document& document, const char* pszName);

/// "true" or "false" in any case; nothing for every other text and for a missing child.
std::optional<bool> ReadCstaFlag(pugi::xml_node parent, const char* pszChild);

} // namespace NS_CU
