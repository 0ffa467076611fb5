/*
 * Reads and sets whether a line's remote office is active, and its number. A query's answer is
 * parsed into the command's state, while a set keeps the state it was built with; both end in
 * Publish, which stores the state in the manager and then notifies the application with the flag
 * and the number together. Nothing is stored for a request that fails.
 */
#include "RemoteOffice.h"

#include "FeatureCmd.h"
#include "FeaturesLog.h"

#include <hostedfeatures/CallControlApi.h>
#include <hostedrequests/XSIActionApi.h>
#include <kvamsg/KvaMsgHandler.h>

namespace
{

constexpr FeatureService REMOTE_OFFICE = {
    .pszName = "RemoteOffice",
    .pszRoot = "RemoteOffice",
    .pszCharset = XSI_CHARSET_LATIN1,
    .pszGroup = "RemoteOffice",
    .uSetNotification = RO_NOTIFY_SET,
    .uReadNotification = RO_NOTIFY_READ,
    .uFailureNotification = RO_NOTIFY_FAILED,
};

class CRemoteOfficeParse : public CFeatureCmd
{
public:
    CRemoteOfficeParse(EActionMethod eMethod, int nLineID, const SRemoteOffice& state)
        : CFeatureCmd(REMOTE_OFFICE, eMethod, nLineID), m_state(state)
    {
    }

    /// A set is not read back: the command's own values are what the server now has.
    void OnXSIActionResponse(const char* pszPath) override
    {
        // Publishing straight away works because m_state has held the values to send since the
        // constructor, and WriteSettings is const and cannot alter them.
        if (IsQuery())
            CFeatureCmd::OnXSIActionResponse(pszPath);
        else
            Publish();
    }

private:
    bool WriteSettings(pugi::xml_node root) const override
    {
        XSIAddFlag(root, "active", m_state.bActive);
        XSIAddTextOrNil(root, "remoteOfficeNumber", m_state.strNumber);
        return true;
    }

    bool ReadSettings(pugi::xml_node root) override
    {
        m_state = {XSIIsTrue(root, "active"), root.child_value("remoteOfficeNumber")};
        // The number may be missing, but an answer without "active" is refused. m_state has been
        // overwritten by then, which does no harm: Publish is skipped, so the manager keeps its
        // older record.
        return !root.child("active").empty();
    }

    void Publish() override
    {
        CRemoteOfficeManager::GetInstance().SaveRemoteOffice(m_state, GetLineID());
        // NotifySuccess could not carry the number, and would send 0 as the state after a set;
        // here the state goes out in both cases. The length leaves out the terminating null:
        // "12345" gives 5.
        KvaMsgHandler_NotifyAppEx(false, GetSuccessNotification(), m_state.bActive, GetLineID(),
                                  static_cast<int>(m_state.strNumber.size()), m_state.strNumber.data());
    }

    SRemoteOffice m_state;
};

} // namespace

CRemoteOfficeManager& CRemoteOfficeManager::GetInstance()
{
    static CRemoteOfficeManager s_manager;
    return s_manager;
}

bool CRemoteOfficeManager::QueryRemoteOffice(int nLineID)
{
    return LogUnlessStarted(ExecCmd(XSI_METHOD_GET, nLineID), __func__);
}

bool CRemoteOfficeManager::SetRemoteOffice(bool bActive, const std::string& strNumber, int nLineID)
{
    return LogUnlessStarted(ExecCmd(XSI_METHOD_PUT, nLineID, {bActive, strNumber}), __func__);
}

bool CRemoteOfficeManager::GetRemoteOfficeInfo(SRemoteOffice& state, int nLineID)
{
    // The lookup adds an inactive record with an empty number for a line that has none, so the
    // caller's record is always overwritten.
    state = m_mapStates[nLineID];
    return true;
}

void CRemoteOfficeManager::CancelRequest()
{
    XSIActionHelper_CancelGroupRequest(REMOTE_OFFICE.pszGroup);
}

bool CRemoteOfficeManager::ExecCmd(EActionMethod eMethod, int nLineID, const SRemoteOffice& state)
{
    return CFeatureCmd::Start(std::make_unique<CRemoteOfficeParse>(eMethod, nLineID, state));
}
