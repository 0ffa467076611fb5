#pragma once

#include <string>

void OpenEditContactForm(const std::string& strName);
/// An empty name makes a new group.
void OpenGroupForm(const std::string& strName);
