#include "SundryLog.h"
#include "sync/SyncProcess.h"

#include <diversion/Dnd.h>

namespace NS_CU
{
namespace
{
constexpr char DND_ON_ELEMENT[] = "doNotDisturbOn";
}

bool CSyncDndProcess::ProcessXmlInfo(pugi::xml_node event, int nAccountId)
{
    if (!dnd_IsDNDActive())
    {
        CU_INFO("[DNDSync] Ignore dnd sync when forbidden!\n");
        return false;
    }

    const std::optional<bool> bOn = ReadCstaFlag(event, DND_ON_ELEMENT);
    if (!bOn.has_value())
        return false;

    dnd_SyncDNDData(nAccountId, *bOn);
    return true;
}

bool CSyncDndProcess::AddSyncDataToXml(pugi::xml_document& document, int nAccountId) const
{
    AppendCstaRequest(document, "SetDoNotDisturb").append_child(DND_ON_ELEMENT).text() = dnd_IsDNDOn(nAccountId);
    return true;
}

} // namespace NS_CU
