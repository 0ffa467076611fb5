/*
 * Fetches the night forwarding values that the server has for a line and keeps them for the
 * getter. A query makes its line current and starts a command; ReadSettings turns the answer into
 * a record, and Publish stores it in the manager before it sends the notification, so that a
 * receiver already finds the new values.
 */
#include <hostedfeatures/GroupNightForward.h>

#include "FeatureCmd.h"
#include "FeaturesLog.h"

#include <hostedrequests/XSIActionApi.h>

namespace
{

constexpr FeatureService NIGHT_FORWARD = {
    .pszName = "GroupNightForwarding",
    .pszRoot = "GroupNightForwarding",
    .pszCharset = XSI_CHARSET_UTF8,
    .pszGroup = "GroupNightForwarding",
    .uSetNotification = GNF_NOTIFY_SET,
    .uReadNotification = GNF_NOTIFY_READ,
    .uFailureNotification = GNF_NOTIFY_FAILED,
};

class CGroupNightForwardParse : public CFeatureCmd
{
public:
    CGroupNightForwardParse(EActionMethod eMethod, int nLineID, const SGroupNightForward& values)
        : CFeatureCmd(NIGHT_FORWARD, eMethod, nLineID), m_values(values)
    {
    }

    /// A set has no body. There is then nothing to read back, so only a query is ever published.
    bool SaveRequestCmdToFile(const char*) override { return true; }

private:
    bool ReadSettings(pugi::xml_node root) override
    {
        // A missing element gives a null node, whose child_value is an empty string. An answer
        // without a holiday schedule therefore leaves its name and level empty and is still
        // accepted.
        const pugi::xml_node holidays = root.child("holidaySchedule");
        const pugi::xml_node hours = root.child("businessHours");
        m_values.strMode = root.child_value("userNightForwardingMode");
        m_values.strHolidayName = holidays.child_value("name");
        m_values.strHolidayLevel = holidays.child_value("level");
        m_values.strBusinessHoursName = hours.child_value("name");
        m_values.strBusinessHoursLevel = hours.child_value("level");
        return true;
    }

    void Publish() override
    {
        CGroupNightForwardManager::GetInstance().SaveGroupNightForwardInfo(m_values, GetLineID());
        NotifySuccess();
    }

    SGroupNightForward m_values;
};

} // namespace

CGroupNightForwardManager& CGroupNightForwardManager::GetInstance()
{
    static CGroupNightForwardManager s_manager;
    return s_manager;
}

bool CGroupNightForwardManager::QueryGroupNightForward(int nLineID)
{
    // The line becomes current before the answer is there, and stays so even if the request does
    // not start. A getter call with line -1 meanwhile copies the line's older record, or an empty
    // one.
    m_values.SetCurrentLine(nLineID);
    return LogUnlessStarted(ExecCmd(XSI_METHOD_GET, nLineID), __func__);
}

bool CGroupNightForwardManager::SetGroupNightForward(const SGroupNightForward& values, int nLineID)
{
    // Line -1 is refused before a command is built, and without a log entry.
    return nLineID != m_values.NO_LINE && LogUnlessStarted(ExecCmd(XSI_METHOD_PUT, nLineID, values), __func__);
}

void CGroupNightForwardManager::CancelRequest()
{
    // This has to be the group that Start passes on for the command, so both take it from
    // NIGHT_FORWARD.
    XSIActionHelper_CancelGroupRequest(NIGHT_FORWARD.pszGroup);
}

bool CGroupNightForwardManager::ExecCmd(EActionMethod eMethod, int nLineID, const SGroupNightForward& values)
{
    return CFeatureCmd::Start(std::make_unique<CGroupNightForwardParse>(eMethod, nLineID, values));
}
