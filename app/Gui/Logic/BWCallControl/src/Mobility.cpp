/*
 * Reads and changes the mobility settings of a line. CMobilityParse turns an SMobility into the
 * body of a set and an answer back into an SMobility, with one table of names and members for the
 * simple flags in both directions. The manager keeps the records and the current line. A query's
 * answer replaces the kept record, while a set only leads to a notification.
 */
#include <hostedfeatures/Mobility.h>

#include "FeatureCmd.h"
#include "FeaturesLog.h"

#include <hostedrequests/XSIActionApi.h>

#include <algorithm>
#include <array>

namespace
{

constexpr FeatureService MOBILITY = {
    .pszName = "BroadworksMobility",
    .pszRoot = "BroadWorksMobility", // the server spells the two differently
    .pszCharset = XSI_CHARSET_UTF8,
    .pszGroup = "BroadSoftWorkMobility",
    .uSetNotification = MBLT_NOTIFY_SET,
    .uReadNotification = MBLT_NOTIFY_READ,
    .uFailureNotification = MBLT_NOTIFY_FAILED,
};

/// In the order of PHONES_TO_RING.
constexpr std::array<std::string_view, 3> PHONES_TO_RING_NAMES = {"Fixed", "Mobile", "Both"};

/// In the order in which the server expects them.
constexpr std::pair<const char*, bool SMobility::*> MOBILITY_OPTIONS[] = {
    {"alertClickToDialCalls", &SMobility::bAlertClickToDialCalls},
    {"alertGroupPagingCalls", &SMobility::bAlertGroupPagingCalls},
    {"enableDiversionInhibitor", &SMobility::bDiversionInhibitor},
    {"requireAnswerConfirmation", &SMobility::bRequireAnswerConfirmation},
    {"broadworksCallControl", &SMobility::bCallControl},
};

class CMobilityParse : public CFeatureCmd
{
public:
    CMobilityParse(EActionMethod eMethod, int nLineID, const SMobility& settings)
        : CFeatureCmd(MOBILITY, eMethod, nLineID), m_settings(settings)
    {
    }

private:
    bool WriteSettings(pugi::xml_node root) const override
    {
        // The cast to an unsigned type lets one comparison catch both ends: -1 becomes a huge
        // number and is refused like 3, while 0 to 2 are valid indexes. The test comes before
        // anything is written, and false stops the request's body from being saved.
        const auto uPhones = static_cast<size_t>(m_settings.nPhonesToRing);
        if (uPhones >= PHONES_TO_RING_NAMES.size())
            return false;

        XSIAddFlag(root, "active", m_settings.bActive);
        XSIAddText(root, "phonesToRing", std::string(PHONES_TO_RING_NAMES[uPhones]));
        XSIAddText(root, "mobilePhoneNumber", m_settings.strMobileNumber);
        // Each entry pairs an element name with a pointer to a member, so a new flag needs only a
        // line in the table to be both written and read.
        for (const auto& [pszName, pFlag] : MOBILITY_OPTIONS)
            XSIAddFlag(root, pszName, m_settings.*pFlag);
        return true;
    }

    bool ReadSettings(pugi::xml_node root) override
    {
        // as_bool gives false for a missing element, so an option that the answer leaves out
        // counts as off.
        m_settings.bActive = root.child("active").text().as_bool();
        m_settings.strMobileNumber = root.child_value("mobilePhoneNumber");
        for (const auto& [pszName, pFlag] : MOBILITY_OPTIONS)
            m_settings.*pFlag = root.child(pszName).text().as_bool();

        const auto& names = PHONES_TO_RING_NAMES;
        const auto found = std::find(names.begin(), names.end(), root.child_value("phonesToRing"));
        // The position in the table is the enum value: "Both" is found at index 2, which is
        // PHONES_TO_RING_BOTH. A missing or unknown text falls back to PHONES_TO_RING_FIXED, so
        // the result is always a valid index for WriteSettings.
        m_settings.nPhonesToRing =
            found != names.end() ? static_cast<int>(found - names.begin()) : PHONES_TO_RING_FIXED;
        return true;
    }

    void Publish() override
    {
        FEATURE_INFO("Mobility of line %d: active %d, phones to ring %d, number %s\n", GetLineID(), m_settings.bActive,
                     m_settings.nPhonesToRing, m_settings.strMobileNumber.c_str());
        // After a set, m_settings holds only what was read back from the sent body; it is
        // announced but not kept.
        if (IsQuery())
            CMobilityManager::GetInstance().SaveMobilityInfo(m_settings, GetLineID());
        NotifySuccess(m_settings.bActive);
    }

    SMobility m_settings;
};

} // namespace

CMobilityManager& CMobilityManager::GetInstance()
{
    static CMobilityManager s_manager;
    return s_manager;
}

bool CMobilityManager::QueryMobility(int nLineID)
{
    // Set before the request starts, so that a getter call with line -1 refers to this line from
    // now on, though its record is renewed only by the answer.
    m_settings.SetCurrentLine(nLineID);
    return LogUnlessStarted(ExecCmd(XSI_METHOD_GET, nLineID), __func__);
}

bool CMobilityManager::SetMobility(const SMobility& settings, int nLineID)
{
    // Unlike a query, a set does not change the current line.
    return nLineID != m_settings.NO_LINE && LogUnlessStarted(ExecCmd(XSI_METHOD_PUT, nLineID, settings), __func__);
}

void CMobilityManager::CancelRequest()
{
    XSIActionHelper_CancelGroupRequest(MOBILITY.pszGroup);
}

bool CMobilityManager::ExecCmd(EActionMethod eMethod, int nLineID, const SMobility& settings)
{
    return CFeatureCmd::Start(std::make_unique<CMobilityParse>(eMethod, nLineID, settings));
}
