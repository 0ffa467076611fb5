#pragma once

#include <optional>
#include <string>

std::optional<int> FindKeyCode(const std::string& strName);

/// For the help text.
std::string ListKeyNames();
