#pragma once

/// The choice of the server's lists, and each list as "broadsoft_calllog_<n>".
void RegisterHostedCallLogPages();
