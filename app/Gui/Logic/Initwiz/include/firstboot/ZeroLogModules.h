#pragma once

// The first-boot setup's logic and its screens log into the same two modules.

/// The way through the pages, and the network pages.
inline constexpr int ZERO_LOG_MODULE = 42;
/// The redirect service, and the setup's dialog.
inline constexpr int ZERO_REDIRECT_LOG_MODULE = 43;
