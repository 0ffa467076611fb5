#pragma once

/// Each list, as "call_log_<n>".
void RegisterLocalCallLogPages();
