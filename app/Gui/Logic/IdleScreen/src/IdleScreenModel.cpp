#include "IdleScreenModel.h"

#include <audiopath/Voice.h>
#include <paramdb/ConfigParser.h>
#include <sundry/Status.h>

namespace NS_IDLESCREEN
{
namespace
{
/// An id that the status list has no item for on this model. Removing it still makes the screen read the list.
constexpr int STATUS_UNLISTED = 1;
} // namespace

void CIdleScreenModel::MyInit()
{
    m_bVpnOpen = configParser_GetConfigInt(cfg::VpnSwitch) != 0;
    m_bBroadSoftContactUsed = configParser_GetConfigInt(cfg::BeHaveBWDir) != 0;
    m_bCallLogUsed = configParser_GetConfigInt(cfg::BeHaveCallLog) != 0;
    m_bContactAndCallLogOpen = configParser_GetConfigInt(cfg::BWCallLogandDir) != 0;

    CommonUnits_RemoveStatus(STATUS_UNLISTED);
    if (voice_GetVolume(VOLUME_RING) == 0)
        CommonUnits_AddStatus(PS_RING_SILENT, "");
}

} // namespace NS_IDLESCREEN
