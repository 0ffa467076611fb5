#pragma once

#include <multicast/PagingParam.h>

#include <optional>
#include <string>
#include <vector>

/// The network's side of the paging transport, inside the phone's process. Safe on any thread.
namespace PagingSimulator
{

/// Someone begins or ends a page to the record's group. False, and the phone hears nothing, unless it listens there.
bool BeginPage(const PAGING_PARAM_T& page);
bool EndPage(const PAGING_PARAM_T& page);

/// As "ip:port", oldest first.
std::vector<std::string> GetListenedGroups();
std::vector<PAGING_PARAM_T> GetRunningPages();
std::optional<STOPPAGE> GetLastStopMode();

} // namespace PagingSimulator
