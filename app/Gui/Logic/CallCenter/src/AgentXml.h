#pragma once

// The XML that an agent exchanges with the application server.

#include <agentdesk/CallCenterApi.h>

#include <optional>
#include <string_view>

std::string MakeAgentStateBody(ACD_ACTION eAction, std::optional<int> nReason);

/// Reads the two parts of a queue's NOTIFY body. What is missing or malformed stays unknown.
CallCenterQueueStatus ParseQueueStatus(std::string_view body);
