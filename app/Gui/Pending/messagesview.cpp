#include <messagesview/MessageUI.h>

void MessageUI_RegisterDlgClass() {}
bool MessageUI_CreateSubPage(const std::string&, int)
{
    return false;
}
bool MessageUI_GotoNewMessageDlg()
{
    return false;
}
bool MessageUI_GotoInboxMessageDlg(bool)
{
    return false;
}
void MessageUI_ReceivedNewMessage() {}
