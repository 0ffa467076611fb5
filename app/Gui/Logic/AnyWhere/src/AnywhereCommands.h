#pragma once

#include <hostedrequests/XSIRequest.h>
#include <hostedrequests/XSIXml.h>
#include <reachme/AnyWhereApi.h>

/// One request: where it goes, its body and what its answer held. The model reads the answer out of it.
class IAnywhereCmdParser
{
public:
    explicit IAnywhereCmdParser(EActionMethod eMethod) : m_eMethod(eMethod) {}
    virtual ~IAnywhereCmdParser() = default;

    virtual std::string GetURISuffix() const = 0;
    virtual bool ParseReponseCmd(const std::string& strPath) = 0;
    virtual bool SaveRequestCmdToFile(const std::string& strPath) = 0;

    EActionMethod GetActionMethod() const { return m_eMethod; }
    ANYWHERE_ACTION GetActionType() const { return m_eAction; }
    void SetActionType(ANYWHERE_ACTION eAction) { m_eAction = eAction; }
    static const char* GetCharset() { return XSI_CHARSET_UTF8; }

private:
    const EActionMethod m_eMethod;
    ANYWHERE_ACTION m_eAction = ANYWHERE_ACTION_NONE;
};

/// The whole list.
class CAnywhereLocationsCmdParser : public IAnywhereCmdParser
{
public:
    using IAnywhereCmdParser::IAnywhereCmdParser;

    std::string GetURISuffix() const override;
    bool ParseReponseCmd(const std::string& strPath) override;
    bool SaveRequestCmdToFile(const std::string& strPath) override;

    void GetLocationArray(SAYWLocationArray& locations) const { locations = m_arry; }
    void SetLocationArray(const SAYWLocationArray& locations) { m_arry = locations; }
    /// Whether the answer was an Anywhere document at all. One without any locations counts.
    bool IsAnswerRecognised() const { return m_bRecognised; }

private:
    bool parseImpl(pugi::xml_node root);
    void genXmImpl(pugi::xml_node root) const;

    SAYWLocationArray m_arry;
    bool m_bRecognised = false;
};

/// Creates a location.
class CAnywhereAddLocationCmdParser : public IAnywhereCmdParser
{
public:
    explicit CAnywhereAddLocationCmdParser(const SAYWLocation& location, EActionMethod eMethod = XSI_METHOD_POST)
        : IAnywhereCmdParser(eMethod), m_location(location)
    {
    }

    std::string GetURISuffix() const override;
    bool ParseReponseCmd(const std::string&) override { return false; }
    bool SaveRequestCmdToFile(const std::string& strPath) override;

    void GetLocationData(SAYWLocation& location) const { location = m_location; }

protected:
    SAYWLocation m_location;

private:
    void genXmImpl(pugi::xml_node root) const;
    void AddOptionalText(pugi::xml_node root, const char* pszName, const std::string& strText) const;
};

/// Reads, replaces or deletes the location that the server knows by a number.
class CAnywhereModifyLoactionCmdParser : public CAnywhereAddLocationCmdParser
{
public:
    CAnywhereModifyLoactionCmdParser(EActionMethod eMethod, const std::string& strServerNumber,
                                     const SAYWLocation& location = {})
        : CAnywhereAddLocationCmdParser(location, eMethod), m_strServerNumber(strServerNumber)
    {
    }

    std::string GetURISuffix() const override;
    bool ParseReponseCmd(const std::string& strPath) override;

private:
    bool parseXmlImpl(pugi::xml_node root);

    const std::string m_strServerNumber;
};
