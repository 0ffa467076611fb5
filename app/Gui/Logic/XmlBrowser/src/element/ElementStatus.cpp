/*
 * Keeps the idle screen's status lines in one static list that all elements of the class share.
 * Creating an element merges its set into the list, and a timer that runs out takes a set back
 * out. Both first change the list and then have UpdateStatusView() send the lines of all kept sets
 * again. The functions that add or release sets do not redraw, so a new caller of them has to do
 * that itself.
 */
#include "ElementStatus.h"

#include "BrowserLog.h"

#include <ZVSTL/ZVList.h>
#include <idleview/CustomNotify.h>
#include <idleview/IdleScreenUI.h>
#include <kva/Clock.h>
#include <kva/Timer.h>
#include <misc/Unicode.h>

#include <algorithm>

CElementStatus::StatusList CElementStatus::s_listSets;

namespace
{

void LogStatusSet(const char* pszEvent, const StatusAttr& attr)
{
    XB_INFO("%s. sessionId[%s], timeout[%d]\n", pszEvent, attr.sessionId.c_str(), attr.timeout);
}

// A set with a session id of 10 bytes and two lines of 100 bytes each counts as 210.
size_t TextBytes(const XBStatusData& set)
{
    size_t uBytes = set.attr.sessionId.size();
    for (const StatusItem& item : set.items)
        uBytes += item.account.size() + item.text.size() + item.iconPath.size() + item.sessionId.size();
    return uBytes;
}

} // namespace

void CElementStatus::AfterCreate()
{
    CElementBase::AfterCreate();
    ReceiveStatusData(std::move(_GetXData<XBStatusData>()));
    UpdateStatusView();
}

void CElementStatus::ReceiveStatusData(XBStatusData set)
{
    // There can be only one match, because a set is added only after the earlier one of its
    // session has gone. Sets without a session id match each other in the same way.
    const auto itOld = std::find_if(s_listSets.begin(), s_listSets.end(),
                                    [&](const XBStatusData& old) { return old.attr.sessionId == set.attr.sessionId; });
    if (itOld != s_listSets.end())
    {
        LogStatusSet("remove status data", itOld->attr);
        ReleaseStatusData(itOld);
    }

    if (set.items.empty())
    {
        if (set.attr.sessionId.empty())
            ReleaseStatusList();
        return;
    }

    // The idle screen lays a long line out afresh for each step of its scrolling.
    for (StatusItem& item : set.items)
        item.text.resize(Utf8Prefix(item.text, XB_MAX_TEXT_BYTES).size());
    // The session's earlier set is already released here, so a set that is refused leaves its
    // session without lines.
    if (!HasRoomFor(set))
    {
        LogStatusSet("no room for more status lines, set dropped", set.attr);
        return;
    }
    LogStatusSet("add status data", set.attr);
    // The timer id has to come from the kept copy: a list node stays at its address while other
    // sets come and go.
    const XBStatusData& kept = s_listSets.emplace_back(std::move(set));
    // A timeout of 0 or less starts no timer, and the set stays until it is replaced or cleared.
    if (kept.attr.timeout > 0)
        timerSetThreadTimer(timerIdOf(kept), kept.attr.timeout * MS_PER_SECOND);
}

bool CElementStatus::HasRoomFor(const XBStatusData& set)
{
    size_t uKeptBytes = 0;
    for (const XBStatusData& kept : s_listSets)
        uKeptBytes += TextBytes(kept);
    // With 31 sets kept one more fits, with 32 none does. The bytes may reach their bound exactly.
    return s_listSets.size() < XB_MAX_STATUS_SETS && uKeptBytes + TextBytes(set) <= XB_MAX_STATUS_BYTES;
}

bool CElementStatus::OnTimer(uintptr_t uTimerId)
{
    const auto it = std::find_if(s_listSets.begin(), s_listSets.end(),
                                 [=](const XBStatusData& set) { return timerIdOf(set) == uTimerId; });
    if (it == s_listSets.end())
        return false;

    LogStatusSet("status timeout", it->attr);
    ReleaseStatusData(it);
    UpdateStatusView();
    return true;
}

void CElementStatus::ReleaseStatusData(StatusList::iterator itSet)
{
    // The timer goes first, while the set that gives its id still exists. Left running, it could
    // later hit a new set that was allocated at the same address.
    timerKillThreadTimer(timerIdOf(*itSet));
    s_listSets.erase(itSet);
}

void CElementStatus::ReleaseStatusList()
{
    XB_INFO("clean status data.\n");
    // Released one by one, since clearing the list directly would leave the timers running.
    while (!s_listSets.empty())
        ReleaseStatusData(s_listSets.begin());
}

void CElementStatus::UpdateStatusView()
{
    ZVList<CustomNotify> listLines;
    for (const XBStatusData& set : s_listSets)
    {
        for (const StatusItem& item : set.items)
            listLines.push_back({item.align, item.size, item.color, item.iconPath, item.text, item.account});
    }
    IdleScreenUI_UpdateXMLBrowser(listLines);
}
