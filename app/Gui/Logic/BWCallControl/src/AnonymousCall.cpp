/*
 * Reads and sets two on/off services through one command class; the FeatureService constant given
 * to a command decides which service it serves. A manager method builds the command and
 * CFeatureCmd::Start sends it. When the answer comes, ReadSettings takes the flag from it, then
 * Publish stores the flag in CCLIDManager and notifies the application. A stored state thus
 * changes when an answer has been read, not when a request starts.
 */
#include "AnonymousCall.h"

#include "FeaturesLog.h"

#include <hostedfeatures/CallControlApi.h>
#include <hostedrequests/XSIActionApi.h>
#include <kvamsg/KvaMsgHandler.h>

namespace
{

// Both services use this group, so CancelRequest cancels the requests of both at once.
constexpr char CLID_GROUP[] = "clid";

constexpr FeatureService BLOCKING = {
    .pszName = kszBroadsoftACServiceName,
    .pszRoot = kszBroadsoftACServiceName,
    .pszCharset = XSI_CHARSET_LATIN1,
    .pszGroup = CLID_GROUP,
    .uSetNotification = CLID_NOTIFY_BLOCKING_SET,
    .uReadNotification = CLID_NOTIFY_BLOCKING_READ,
    .uFailureNotification = CLID_NOTIFY_FAILED,
};

constexpr FeatureService REJECTION = {
    .pszName = kszBroadsoftACRServiceName,
    .pszRoot = kszBroadsoftACRServiceName,
    .pszCharset = XSI_CHARSET_LATIN1,
    .pszGroup = CLID_GROUP,
    .uSetNotification = CLID_NOTIFY_REJECTION_SET,
    .uReadNotification = CLID_NOTIFY_REJECTION_READ,
    .uFailureNotification = CLID_NOTIFY_FAILED,
};

class CAnonymousCall : public CFeatureCmd
{
public:
    CAnonymousCall(const FeatureService& service, EActionMethod eMethod, int nLineID, bool bOn)
        : CFeatureCmd(service, eMethod, nLineID), m_bOn(bOn)
    {
    }

    /// Unlike the other services' failures, this one does not name the line.
    void OnRequestError(NS_TA::TaskActionErrorType eError) override
    {
        FEATURE_WARN("CAnonymousCall::OnRequestError\n");
        KvaMsgHandler_NotifyApp(false, CLID_NOTIFY_FAILED, eError, 0);
    }

private:
    bool WriteSettings(pugi::xml_node root) const override
    {
        XSIAddFlag(root, "active", m_bOn);
        return true;
    }

    bool ReadSettings(pugi::xml_node root) override
    {
        m_bOn = XSIIsTrue(root, "active");
        // An "active" element that is missing or holds some other text gives false here, which
        // keeps Publish from storing "off" for an answer that never said so.
        return m_bOn || std::string_view(root.child_value("active")) == "false";
    }

    void Publish() override
    {
        FEATURE_INFO("%s: %d\n", GetServiceName().c_str(), m_bOn);
        // Both services come through here, so the name, compared as text, picks the map that takes
        // the state.
        if (GetServiceName() == kszBroadsoftACServiceName)
            CCLIDManager::GetInstance().SaveAnonymousCallState(m_bOn, GetLineID());
        else
            CCLIDManager::GetInstance().SaveAnonymousCallRejectionState(m_bOn, GetLineID());
        // NotifySuccess passes the state on only for a query: after a set that turned the service
        // on, the notification still carries 0.
        NotifySuccess(m_bOn);
    }

    bool m_bOn;
};

} // namespace

CCLIDManager& CCLIDManager::GetInstance()
{
    static CCLIDManager s_manager;
    return s_manager;
}

bool CCLIDManager::QueryAnonymousCallState(int nLineID)
{
    return LogUnlessStarted(ExecCmd(BLOCKING, XSI_METHOD_GET, nLineID), __func__);
}

bool CCLIDManager::SetAnonymousCallState(bool bOn, int nLineID)
{
    return LogUnlessStarted(ExecCmd(BLOCKING, XSI_METHOD_PUT, nLineID, bOn), __func__);
}

bool CCLIDManager::QueryAnonymousCallRejectionState(int nLineID)
{
    return LogUnlessStarted(ExecCmd(REJECTION, XSI_METHOD_GET, nLineID), __func__);
}

bool CCLIDManager::SetAnonymousCallRejectionState(bool bOn, int nLineID)
{
    return LogUnlessStarted(ExecCmd(REJECTION, XSI_METHOD_PUT, nLineID, bOn), __func__);
}

void CCLIDManager::CancelRequest()
{
    XSIActionHelper_CancelGroupRequest(CLID_GROUP);
}

bool CCLIDManager::ExecCmd(const FeatureService& service, EActionMethod eMethod, int nLineID, bool bOn)
{
    return CFeatureCmd::Start(std::make_unique<CAnonymousCall>(service, eMethod, nLineID, bOn));
}
