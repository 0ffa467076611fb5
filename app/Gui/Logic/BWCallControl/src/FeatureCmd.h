#pragma once

#include <hostedrequests/XSIActionCmdBase.h>
#include <hostedrequests/XSIXml.h>

/// The fixed names of one service.
struct FeatureService
{
    const char* pszName; ///< the last segment of its URL
    const char* pszRoot; ///< of bodies and answers
    const char* pszCharset;
    const char* pszGroup; ///< by which its requests are cancelled
    unsigned uSetNotification;
    unsigned uReadNotification;
    unsigned uFailureNotification;
};

/// A GET or PUT of one service of one line. After a PUT it reads back the body that it has sent, so that what is kept
/// is what the server was told.
class CFeatureCmd : public CXSIActionCmdBase
{
public:
    /// True when the request is under way.
    static bool Start(std::unique_ptr<CFeatureCmd> pCommand);

    std::string GetURISuffix() override { return "services/" + GetServiceName(); }
    bool SaveRequestCmdToFile(const char* pszPath) override;
    void OnRequestError(NS_TA::TaskActionErrorType eError) override;
    void OnXSIActionResponse(const char* pszPath) override;

protected:
    /// The service is a constant.
    CFeatureCmd(const FeatureService& service, EActionMethod eMethod, int nLineID);

    int GetLineID() const { return m_nLineID; }
    bool IsQuery() const { return GetActionMethod() == XSI_METHOD_GET; }
    unsigned GetSuccessNotification() const;
    /// The state goes only with the answer to a query.
    void NotifySuccess(bool bState = false) const;

    /// Fills the body of a PUT. False refuses the request.
    virtual bool WriteSettings(pugi::xml_node /*root*/) const { return false; }
    /// False when something that is required is missing.
    virtual bool ReadSettings(pugi::xml_node root) = 0;
    /// Keeps and announces what has been read.
    virtual void Publish() = 0;

private:
    bool ParseReponseCmdFromFile(const char* pszPath);

    const FeatureService& m_service;
    const int m_nLineID;
};
