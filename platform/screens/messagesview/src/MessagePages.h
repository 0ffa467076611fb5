#pragma once

#include <prefs/TextMessageController.h>

#include <functional>

inline NS_SETTING::CTextMessageController& Messages()
{
    return *NS_SETTING::CTextMessageController::GetInstance();
}

/// The box is named by its click action.
void OpenMessageBox(const std::string& strBox, const char* pszTitle);
/// False when there is no such message.
bool OpenMessage(const std::string& strBox, int nIndex);

/// `fnReplace` runs just before the message is sent or kept as a draft, to remove the copy that it was opened from.
void OpenComposer(const TextMsgSendItemData& start, std::function<void()> fnReplace = {});
