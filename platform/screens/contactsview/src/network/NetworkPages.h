// The pages of the remote phone books, the hosted directory and LDAP.
#pragma once

#include <baseview/ListPage.h>

/// The lists of sources, and each source as "remote_phonebook_<n>" or "broadsoft_phonebook_<n>", counted from 1.
void RegisterRemoteContactPages();
void RegisterHostedContactPages();
/// The search page, "ldap".
void RegisterLdapPage();

/// The click action that opens a source; `pszPattern` ends in the 'x' that stands for its number.
std::string SourceAction(const char* pszPattern, int nIndex);
/// A list of sources that opens the row's `strId`.
CListPage& OpenSourceList(const std::string& strTitle, std::function<std::vector<ListRow>()> fnSources);
ListRow RowOfSource(const std::string& strName, const std::string& strAction);

/// What to tell the user about a NetworkListResult when there are no rows to show.
const char* TextOfListResult(int nResult);
/// Tells the user how copying an entry to the local contacts went.
void ReportCopiedContact(int nPosition);
