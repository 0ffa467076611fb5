#include <messagesview/MessageUI.h>

#include "MessagePages.h"

#include <baseview/BaseUI.h>
#include <baseview/Pages.h>
#include <dimmer/Backlight.h>

namespace
{

struct BoxPage
{
    const char* pszName;
    const char* pszAction;
    const char* pszTitle;
};

constexpr BoxPage BOX_PAGES[] = {
    {"text_message_inbox", MESSAGE_INBOX_ACTION, "Inbox"},
    {"text_message_draftbox", MESSAGE_DRAFTS_ACTION, "Drafts"},
    {"text_message_outbox", MESSAGE_OUTBOX_ACTION, "Outbox"},
    {"text_message_sentbox", MESSAGE_SENT_ACTION, "Sent"},
};

} // namespace

void MessageUI_RegisterDlgClass()
{
    for (const BoxPage& box : BOX_PAGES)
    {
        Pages_Register(box.pszName, [box](const SubMenuData&) {
            OpenMessageBox(box.pszAction, box.pszTitle);
            return true;
        });
    }
    Pages_Register("text_message_new_message", [](const SubMenuData&) {
        OpenComposer({});
        return true;
    });
}

bool MessageUI_CreateSubPage(const std::string& strAction, int nParam)
{
    return BaseUI_CreateSubPage(strAction, nParam);
}

bool MessageUI_GotoNewMessageDlg()
{
    return BaseUI_CreateSubPage("OpenSubPage(text_message_new_message)", 0);
}

bool MessageUI_GotoInboxMessageDlg(bool bOpenUnread)
{
    // Always by way of the inbox, since that is where the keypad lock has its say.
    if (!BaseUI_CreateSubPage(MESSAGE_INBOX_ACTION, 0))
        return false;

    if (bOpenUnread)
        OpenMessage(MESSAGE_INBOX_ACTION, Messages().GetFirstUnReadInMessageIndex());
    return true;
}

void MessageUI_ReceivedNewMessage()
{
    // The pop-up comes from the status list, and an open inbox reloads by itself.
    backlight_Reset();
}
