// What the hosted directory's list opens over itself.
#pragma once

#include <contacts/ContactBroadSoftData.h>

#include <functional>

void OpenHostedDetail(const ContactBroadSoftItemData& item);
/// Edits an entry of the personal directory; one without a name is added.
void OpenPersonalEntryForm(const std::string& strAction, const ContactBroadSoftItemData& item);
/// Asks for the criteria that this source can be searched by on the server.
void OpenHostedSearchForm(const std::string& strAction, std::function<void(const ContactBroadSoftItemData&)> fnSearch);
