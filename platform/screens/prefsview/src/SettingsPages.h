#pragma once

#include "SettingsForm.h"

#include <baseview/ListPage.h>

#include <initializer_list>

/// One settings page that is a form.
struct FormPageEntry
{
    const char* pszName;  ///< as for Pages_Register
    const char* pszTitle; ///< for when no menu gives the page one
    /// Loads the records and names the rows. False when the controller has nothing for this click action.
    bool (*pfnDescribe)(CSettingsForm& form);
};

void RegisterForms(std::initializer_list<FormPageEntry> pages);

/// A list page; its own title is for when no menu gives it one.
void RegisterList(const char* pszName, ListSpec (*pfnDescribe)(), std::vector<unsigned> vecReloadOn = {});

/// "Line 1" and so on, for choosing an account whether it exists or not.
std::vector<std::string> LineLabels();

/// Says so when a call is in the way.
void RebootPhone();

void RegisterAccountPages();
void RegisterBluetoothPage();
void RegisterCallFeaturePages();
void RegisterDiversionPages();
void RegisterKeyPages();
void RegisterMediaPages();
void RegisterNetworkPages();
void RegisterPhonePages();
void RegisterStatusPages();
void RegisterSystemPages();
void RegisterTimePages();
void RegisterVoiceMailPages();
