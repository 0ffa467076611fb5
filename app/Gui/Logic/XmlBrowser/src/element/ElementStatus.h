#pragma once

#include "ElementBase.h"

#include <cstdint>
#include <list>

/// Sessions whose lines are kept. Each brings up to ten lines and the idle screen shows a handful, while every page
/// that a server pushes or an Execute page opens may name a new session that stays until it is replaced.
inline constexpr size_t XB_MAX_STATUS_SETS = 32;

/// Puts a set of lines on the idle screen, where they outlive the element until their time is up. A set replaces the
/// earlier one of its session. Without lines it only removes that one, or all of them if it names no session. A set of
/// a new session is dropped with a log line while XB_MAX_STATUS_SETS are kept. Texts are kept cut to what is shown.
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
    static void ReleaseStatusData(StatusList::iterator itSet);
    static void ReleaseStatusList();
    static void UpdateStatusView();

    /// Oldest first. A set's timer id is its address.
    static StatusList s_listSets;
};
