#pragma once

/// The choice of lists, and each list as "call_log_<n>".
void RegisterLocalCallLogPages();
