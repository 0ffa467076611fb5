#pragma once

#include "ElementBase.h"

#include <cstdint>
#include <list>

/// Sessions whose lines are kept. Each brings up to ten lines and the idle screen shows a handful, while every page
/// that a server pushes or an Execute page opens may name a new session that stays until it is replaced.
inline constexpr size_t XB_MAX_STATUS_SETS = 32;
/// Of the texts of the kept sets, names included. The lines of all sessions at their longest take some 640 kB, while
/// a name, which each line of its set repeats, may fill a whole page.
inline constexpr size_t XB_MAX_STATUS_BYTES = 2 * 1024 * 1024;

/// Puts a set of lines on the idle screen, where they outlive the element until their time is up. A set replaces the
/// earlier one of its session. Without lines it only removes that one, or all of them if it names no session. A set is
/// dropped with a log line where it would pass either bound above, the set it replaces no longer counted. Texts are
/// kept cut to what is shown.
class CElementStatus : public CElementBase
{
public:
    using CElementBase::CElementBase;

    void AfterCreate() override;

    /// False when the timer is not that of a set.
    static bool OnTimer(uintptr_t uTimerId);

private:
    using StatusList = std::list<XBStatusData>;

    static void ReceiveStatusData(XBStatusData set);
    static bool HasRoomFor(const XBStatusData& set);
    static void ReleaseStatusData(StatusList::iterator itSet);
    static void ReleaseStatusList();
    static void UpdateStatusView();

    /// Oldest first. A set's timer id is its address.
    static StatusList s_listSets;
};
