/*
 * Passes what the call logic reports on to the single CCallScreens object and answers questions
 * about what the user has typed or how long a call has lasted. Nothing is kept here: the dialog on
 * show and the clock belong to CCallScreens, and the focused session is asked of the call logic.
 * Records and errors arrive as untyped pointers and are cast unchecked, so a caller must pass
 * exactly a DataLogic2UI or an Error_Info.
 */
#include <callview/TalkUI.h>

#include "CallScreens.h"
#include "DlgDialingUI.h"

#include <callcore/TalkLogic.h>
#include <callcore/TalklogicManager.h>
#include <contactsview/DirectoryUI.h>
#include <ime/Ime.h>
#include <misc/Unicode.h>
#include <viewcore/MessageBox.h>
#include <viewcore/WidgetStyle.h>
#include <windowmgr/UIManager.h>

namespace
{
/// For the errors that the call logic sends without a text.
const char* DescribeError(int iErrorCode)
{
    switch (iErrorCode)
    {
    case CONF_ERROR_G722:
        return "Calls in G.722 cannot join this conference.";
    case CONF_ERROR_SRTP:
        return "Encrypted calls cannot join this conference.";
    default:
        return nullptr;
    }
}
} // namespace

void talkUI_Init()
{
    CCallScreens::Instance().Init();
    CTalklogicManager::GetInstance()->Init();
}

void talkUI_UpdateWnd(void* pDataLogic2UI)
{
    if (pDataLogic2UI != nullptr)
        CCallScreens::Instance().Show(*static_cast<const DataLogic2UI*>(pDataLogic2UI));
}

void talkUI_UpdateErrorInfo(void* pErrorInfo)
{
    const auto* pError = static_cast<const Error_Info*>(pErrorInfo);
    // Without a main window the error is dropped, not kept for later.
    if (pError == nullptr || UIManager_GetMainWnd() == nullptr)
        return;

    // A text that was sent along wins over the code, and is converted from GB2312 first. With
    // neither a text nor a code that DescribeError() knows, no note appears.
    if (!pError->strErrorInfo.empty())
        MsgBox_ShowNote(Gb2312ToUtf8(pError->strErrorInfo));
    else if (const char* pszOwnText = DescribeError(pError->iErrorCode))
        MsgBox_ShowNote(pszOwnText);
}

void talkUI_ChangeUI(int iSessionID)
{
    CCallScreens::Instance().Invalidate(iSessionID);
}

void talkUI_DestroyUI(int iSessionID)
{
    // This is all that sets the end of a session apart from talkUI_ChangeUI().
    CCallScreens::Instance().GetClock().Forget(iSessionID);
    CCallScreens::Instance().Invalidate(iSessionID);
}

std::string talkUI_GetTalkTimeBySessionId(int iSessionID)
{
    const std::optional<uint64_t> uElapsed = CCallScreens::Instance().GetClock().GetElapsedMs(iSessionID);
    // Empty means that the clock has no time for the session. An elapsed time of 0 is still
    // formatted.
    return uElapsed ? FormatTalkTime(*uElapsed) : std::string();
}

std::string talkUI_GetInputContent()
{
    DataLogic2UI focused;
    talkLogic_GetFocusedSessionData(focused);
    if (focused.strUIName != DLG_DIALING || focused.pData == nullptr)
        return {};

    const auto* pDialog = qobject_cast<CDlgDialingUI*>(CCallScreens::Instance().GetDialog());
    // The open dialog may belong to another session than the focused one, and its digits must not
    // be given out as this one's.
    if (pDialog != nullptr && pDialog->GetSessionID() == focused.iSessionID)
        return pDialog->GetText();

    // The refresh that opens the field is still held back.
    return static_cast<const DataDial*>(focused.pData)->strNumber;
}

std::string talkUI_GetInputChar(const std::string& strInputMethod, int iKey)
{
    return qGetFirstInputChar(toQString(strInputMethod), iKey).toStdString();
}

void talkUI_UpdateChannelIcon()
{
    if (CTalkDialog* pDialog = CCallScreens::Instance().GetDialog())
        pDialog->UpdateTitleNote();
}

bool TalkUI_OpenPool(bool bShow)
{
    if (!bShow)
        DM_ExitDirectory();
    // Closing always answers false. A running session makes `bFromIdle` false.
    return bShow && DM_EnterSources(!talkLogic_SessionExist());
}
