// What the pages of all directories have in common.
#pragma once

#include <baseview/ListPage.h>
#include <callcore/CallTypes.h>
#include <contacts/ContactData.h>

/// Opens a list as one of the pages that DM_ExitDirectory() closes. Select mode ends with the first of them.
CListPage& DirectoryPage_Open(ListSpec spec);

/// The label of the key that leads to ChooseNumber().
std::string ChooseNumberLabel();
/// Calls a number, or in select mode hands it to whoever asked. Where several are not empty, the user picks one first.
void ChooseNumber(const std::string& strName, std::vector<std::string> vecNumbers, int nAccountId = DEFAULT_ACCOUNT_ID);

/// The form for a new local contact, filled in from `data`. Without a group name it starts in "All Contacts".
void OpenNewContactForm(ContactGeneralItemData data);

/// Tells the user if an edit of the local contacts was refused or could not be saved, and gives `bAccepted` back.
bool ReportContactEdit(bool bAccepted);
