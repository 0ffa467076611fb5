#include "SundryLog.h"
#include "sync/SyncProcess.h"

#include <diversion/ForwardElement.h>
#include <misc/Numbers.h>

namespace NS_CU
{
namespace
{

constexpr char KIND_ELEMENT[] = "forwardingType";
constexpr char RING_COUNT_ELEMENT[] = "ringCount";

constexpr std::pair<ForwardType, const char*> KIND_NAMES[] = {
    {FWD_ALWAYS, "forwardImmediate"},
    {FWD_BUSY, "forwardBusy"},
    {FWD_NO_ANSWER, "forwardNoAns"},
};

std::optional<ForwardType> KindByName(std::string_view name)
{
    for (const auto& [eKind, pszName] : KIND_NAMES)
    {
        if (name == pszName)
            return eKind;
    }
    return std::nullopt;
}

const char* NameOfKind(int nKind)
{
    for (const auto& [eKind, pszName] : KIND_NAMES)
    {
        if (nKind == eKind)
            return pszName;
    }
    return "";
}

ForwardType TransForwardType(int nKind)
{
    return nKind == FWD_BUSY || nKind == FWD_NO_ANSWER ? static_cast<ForwardType>(nKind) : FWD_ALWAYS;
}

void AppendText(pugi::xml_node parent, const char* pszName, const char* pszText)
{
    pugi::xml_node child = parent.append_child(pszName);
    if (*pszText != '\0')
        child.text() = pszText;
}

bool Reject(const char* pszReason)
{
    CU_WARN("[ForwardSync] %s\n", pszReason);
    return false;
}

} // namespace

bool CSyncForwardProcess::ProcessXmlInfo(pugi::xml_node event, int nAccountId)
{
    if (!fwd_IsForwadActive())
    {
        CU_INFO("[ForwardSync] Ignore forward sync when forbidden!\n");
        return false;
    }

    const std::optional<bool> bOn = ReadCstaFlag(event, "forwardStatus");
    if (!bOn.has_value())
        return Reject("Failed to get forward status.");
    const std::optional<ForwardType> eKind = KindByName(event.child_value(KIND_ELEMENT));
    if (!eKind.has_value())
        return Reject("Failed to get forward type.");
    const std::string strTarget = event.child_value("forwardTo");
    if (*bOn && strTarget.empty())
        return Reject("Unexpected empty number.");

    const int nRingCount =
        eKind == FWD_NO_ANSWER ? LeadingNumber(event.child_value(RING_COUNT_ELEMENT)) : DEFAULT_RING_COUNT;
    fwd_SyncForwardData(nAccountId, *eKind, *bOn, strTarget, nRingCount);
    return true;
}

bool CSyncForwardProcess::AddSyncDataToXml(pugi::xml_document& document, int nAccountId) const
{
    const FWDElem* pForward = fwd_GetFWDElemData(nAccountId, TransForwardType(m_nKind));
    if (pForward == nullptr)
    {
        CU_WARN("FeatureSync: Error! Can't get FWD Data !\n");
        return false;
    }

    pugi::xml_node request = AppendCstaRequest(document, "SetForwarding");
    AppendText(request, KIND_ELEMENT, NameOfKind(m_nKind));
    request.append_child("activateForward").text() = pForward->m_bOn;
    AppendText(request, "forwardDN", pForward->m_strTarget.c_str());
    if (m_nKind == FWD_NO_ANSWER)
        request.append_child(RING_COUNT_ELEMENT).text() = pForward->m_nRingCount;
    return true;
}

} // namespace NS_CU
