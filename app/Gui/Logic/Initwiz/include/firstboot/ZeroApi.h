#pragma once

#include <string>

// The first-boot setup leads through the network and provisioning settings and then starts provisioning. With
// RedirectEnable, a phone that has just powered up asks a redirect service for its provisioning server instead.
//
//     start page <-> network <-> provisioning settings -> network check -> updating -> result -> idle
//         ^-> status                      `-> after a network change: reboot, and go on at the network check
//
// This library decides which page comes next; <firstbootview/InitwizUI.h> shows it. GUI thread only. The calls block
// while they wait for the network, for the provisioning program or for the reboot.

/// Starts the setup. bLaunched tells that the phone has just powered up, as opposed to the user asking for it.
void zero_Enter(bool bLaunched);
/// A page reports what the user chose on it, in the words of <firstboot/ZeroPages.h>. A pair that leads nowhere opens
/// the start page.
void zero_EnterNextStage(const std::string& strPage, const std::string& strAction);
/// The login for the next request to the server that the redirect service named.
void zero_SetRedirectData(std::string strUserName, std::string strPassword);
/// The screens have left the setup. May be called from inside the other functions.
void zero_Exit();
