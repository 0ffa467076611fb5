/*
 * Reads and sets the list of further numbers that ring along with a line. The command writes the
 * settings as XML and parses them back, for a query from the answer and for a set from the body
 * just sent, so the manager keeps what was really transmitted. Besides the records, the manager
 * keeps a current line, which queries, sets and getter calls move and which CheckNumberExit relies
 * on.
 */
#include "SimultaneousRing.h"

#include "FeatureCmd.h"
#include "FeaturesLog.h"

#include <KVALib/_chTrace.h>
#include <hostedfeatures/CallControlApi.h>
#include <hostedrequests/XSIActionApi.h>
#include <misc/Text.h>

#include <algorithm>

namespace
{

constexpr FeatureService SIMULTANEOUS_RING = {
    .pszName = "SimultaneousRingPersonal",
    .pszRoot = "SimultaneousRingPersonal",
    .pszCharset = XSI_CHARSET_LATIN1,
    .pszGroup = "SimultaneousRing",
    .uSetNotification = SRP_NOTIFY_SET,
    .uReadNotification = SRP_NOTIFY_READ,
    .uFailureNotification = SRP_NOTIFY_FAILED,
};

// These texts are values of the XML exchange, not display texts: they are sent as they stand and
// compared exactly, so they must not be translated or reworded.
constexpr char RING_UNLESS_ON_CALL[] = "Do not Ring if on a Call";
constexpr char RING_ALWAYS[] = "Ring for all Incoming Calls";

class CSimultaneousRingParse : public CFeatureCmd
{
public:
    CSimultaneousRingParse(EActionMethod eMethod, int nLineID, const SSimultaneousRing& settings)
        : CFeatureCmd(SIMULTANEOUS_RING, eMethod, nLineID), m_settings(settings)
    {
    }

private:
    bool WriteSettings(pugi::xml_node root) const override
    {
        // The service is never sent as active with an empty list: bActive true with no locations
        // goes out as "active" false and a nil list. As the sent body is read back, the kept
        // record then says inactive too.
        XSIAddFlag(root, "active", m_settings.bActive && !m_settings.vecLocations.empty());
        XSIAddText(root, "incomingCalls", m_settings.bDoNotRingIfOnCall ? RING_UNLESS_ON_CALL : RING_ALWAYS);
        if (m_settings.vecLocations.empty())
            XSIAddNil(root, "simRingLocations");
        else
            WriteLocations(root.append_child("simRingLocations"));
        return true;
    }

    void WriteLocations(pugi::xml_node list) const
    {
        for (const SSimRingLocation& location : m_settings.vecLocations)
        {
            // A location without an address is left out of the body, and so also disappears from
            // the kept record once the set has been read back.
            if (location.strAddress.empty())
                continue;
            const pugi::xml_node element = list.append_child("simRingLocation");
            XSIAddText(element, "address", location.strAddress);
            XSIAddFlag(element, "answerConfirmationRequired", location.bAnswerConfirmationRequired);
        }
    }

    bool ReadSettings(pugi::xml_node root) override
    {
        // Both elements are required; the location list is not, and without it the record simply
        // has no locations.
        if (!root.child("active") || !root.child("incomingCalls"))
            return false;

        m_settings.bActive = XSIIsTrue(root, "active");
        // Only the exact text gives true; any other value counts as ringing for all calls.
        m_settings.bDoNotRingIfOnCall = std::string_view(root.child_value("incomingCalls")) == RING_UNLESS_ON_CALL;
        ParseSimRingLocation(root.child("simRingLocations"));
        return true;
    }

    void ParseSimRingLocation(pugi::xml_node list)
    {
        // After a set, the command still holds the locations it was built with; without this they
        // would stand in the list twice.
        m_settings.vecLocations.clear();
        for (const pugi::xml_node element : list.children("simRingLocation"))
        {
            // Tested before the element is added, so the list never grows beyond the limit: of 101
            // locations the first 100 are kept, and the 101st causes the warning and ends the
            // loop.
            if (m_settings.vecLocations.size() == MAX_SIM_RING_LOCATIONS)
            {
                FEATURE_WARN("more than %zu simultaneous ring locations; the rest are left out\n",
                             MAX_SIM_RING_LOCATIONS);
                break;
            }
            m_settings.vecLocations.push_back(
                {XSIIsTrue(element, "answerConfirmationRequired"), element.child_value("address")});
        }
    }

    void Publish() override
    {
        // Stored before the notification goes out, so that a receiver who asks for the settings
        // gets the new ones.
        CSimultaneousRingManager::GetInstance().SaveSimultaneousRingInfo(m_settings, GetLineID());
        NotifySuccess();
    }

    SSimultaneousRing m_settings;
};

} // namespace

CSimultaneousRingManager& CSimultaneousRingManager::GetInstance()
{
    static CSimultaneousRingManager s_manager;
    return s_manager;
}

bool CSimultaneousRingManager::QuerySimultaneousRing(int nLineID)
{
    m_settings.SetCurrentLine(nLineID);
    return LogUnlessStarted(ExecCmd(XSI_METHOD_GET, nLineID), __func__);
}

bool CSimultaneousRingManager::SetSimultaneousRing(const SSimultaneousRing& settings, int nLineID)
{
    FEATURE_INFO("simRingInfo.bActive[%d]\n", settings.bActive);
    // Line -1 leaves the current line in place, and the set then goes to that one; any other line
    // becomes current first.
    if (nLineID != m_settings.NO_LINE)
        m_settings.SetCurrentLine(nLineID);
    if (m_settings.GetCurrentLine() == m_settings.NO_LINE)
        KVA_TRACE("m_nCurrentLineID != -1");
    return LogUnlessStarted(ExecCmd(XSI_METHOD_PUT, m_settings.GetCurrentLine(), settings), __func__);
}

bool CSimultaneousRingManager::CheckNumberExit(const char* pszNumber)
{
    SSimultaneousRing current;
    // Passing NO_LINE makes Get use the current line without changing it. An empty number is
    // turned away first, since it would match a kept location that has no address.
    if (TextOrEmpty(pszNumber).empty() || !m_settings.Get(current, m_settings.NO_LINE))
        return false;
    // The texts must be identical: "555-0100" is not found if the list has "5550100".
    return std::any_of(current.vecLocations.begin(), current.vecLocations.end(),
                       [pszNumber](const SSimRingLocation& location) { return location.strAddress == pszNumber; });
}

void CSimultaneousRingManager::CancelRequest()
{
    XSIActionHelper_CancelGroupRequest(SIMULTANEOUS_RING.pszGroup);
}

bool CSimultaneousRingManager::ExecCmd(EActionMethod eMethod, int nLineID, const SSimultaneousRing& settings)
{
    return CFeatureCmd::Start(std::make_unique<CSimultaneousRingParse>(eMethod, nLineID, settings));
}
