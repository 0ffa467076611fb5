#pragma once

#include "ElementBase.h"

#include <cstdint>
#include <list>

/// Puts a set of lines on the idle screen, where they outlive the element until their time is up. A set replaces the
/// earlier one of its session. Without lines it only removes that one, or all of them if it names no session.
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
