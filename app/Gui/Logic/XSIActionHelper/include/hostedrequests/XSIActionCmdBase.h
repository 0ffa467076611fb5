#pragma once

#include <hostedrequests/XSIRequest.h>

#include <string>

/// One request, for XSIActionHelper_DoAction. A command that the runner has taken gets exactly one report, or none when
/// it is cancelled, and is then deleted.
class CXSIActionCmdBase
{
public:
    explicit CXSIActionCmdBase(EActionMethod eMethod = XSI_METHOD_NONE) : m_eMethod(eMethod) {}
    CXSIActionCmdBase(const CXSIActionCmdBase&) = delete;
    CXSIActionCmdBase& operator=(const CXSIActionCmdBase&) = delete;
    virtual ~CXSIActionCmdBase() = default;

    /// What follows the user's root in the URL, already escaped.
    virtual std::string GetURISuffix() = 0;
    /// The file exists and is empty; a command without a body leaves it so. False fails the request. Not for DELETE.
    virtual bool SaveRequestCmdToFile(const char* pszPath) = 0;
    virtual void OnRequestError(NS_TA::TaskActionErrorType eError) = 0;
    /// After a GET the file holds the answer; after a PUT or POST, still the body that was sent. It goes after the
    /// call.
    virtual void OnXSIActionResponse(const char* pszPath) = 0;

    EActionMethod GetActionMethod() const { return m_eMethod; }
    void SetActionMethod(EActionMethod eMethod) { m_eMethod = eMethod; }
    const char* GetCharset() const { return m_strCharset.c_str(); }
    void SetCharset(const char* pszCharset) { m_strCharset = pszCharset; }
    /// For the command's own use.
    void SetServiceName(const char* pszName) { m_strServiceName = pszName; }

    /// The error in a word or two for the user.
    static void GetFailCodeString(std::string& strText, NS_TA::TaskActionErrorType eError);

protected:
    const std::string& GetServiceName() const { return m_strServiceName; }

private:
    EActionMethod m_eMethod;
    std::string m_strCharset = XSI_CHARSET_UTF8;
    std::string m_strServiceName;
};
