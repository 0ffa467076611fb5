#pragma once

// One search across the directories and the call log. GUI thread only.

/// Starts loading the remote phone books, so that the first search finds their entries.
bool SuperSearch_PreInit();
