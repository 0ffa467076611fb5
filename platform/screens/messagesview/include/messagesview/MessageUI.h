#pragma once

#include <string>

// The text message screens. The openers answer whether a page came up. GUI thread only.

void MessageUI_RegisterDlgClass();

bool MessageUI_CreateSubPage(const std::string& strAction, int nParam);
bool MessageUI_GotoNewMessageDlg();
/// Opens the inbox or, with `bOpenUnread`, the one unread message.
bool MessageUI_GotoInboxMessageDlg(bool bOpenUnread);
/// Tells the screens that a message has just been stored.
void MessageUI_ReceivedNewMessage();
