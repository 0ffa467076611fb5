#include <navtree/MenuController.h>

#include "MenuActions.h"
#include "MenuGenerator.h"
#include "MenuLog.h"

#include <KVALib/_chTrace.h>
#include <baseview/BaseUI.h>
#include <callcore/TalkLogic.h>
#include <callview/TalkUI.h>
#include <contactsview/DirectoryUI.h>
#include <firstboot/ZeroApi.h>
#include <historyview/CallLogUI.h>
#include <messagesview/MessageUI.h>
#include <misc/ClickAction.h>
#include <prefsview/SettingUI.h>

namespace NS_MENU
{
namespace
{

constexpr char WORD_MENU[] = "OpenMenu";
constexpr char WORD_DIRECTORY_PAGE[] = "OpenDirectoryPage";

/// Empty for a text that is no click action.
std::string WordOf(const std::string& strAction)
{
    std::string strWord;
    CommonAPI_ParseActionInfo(&strWord, nullptr, strAction);
    return strWord;
}

void WarnOfPageType()
{
    KVA_TraceHelper::kvaWarningMessage(0, "MenuController", __LINE__,
                                       "CMenuController::EnterPageByType page type error!");
}

} // namespace

bool CMenuController::DoAction(const std::string& strRequest)
{
    // A copy: the caller's text may lie in a generated list, which opening a menu replaces.
    std::string strAction = strRequest;
    if (WordOf(strAction) == "OpenDynamic")
    {
        if (strAction == ACTION_ANY_DIRECTORY)
            LeavePickMode();
        strAction = CMenuGenerator::GetInstance()->Dynamic2Concrete(strAction);
    }

    std::string strWord;
    std::string strContent;
    if (!CommonAPI_ParseActionInfo(&strWord, &strContent, strAction))
        return false;

    if (strWord == WORD_MENU)
    {
        LeavePickMode();
        return strContent == "menu_list.xml" ? MyEnterMenuByString(strAction, false)
                                             : MyEnterPageMenuByString(strAction, false);
    }
    if (strWord == "OpenPage")
        return MyEnterPageMenuByString(strAction, false);
    if (strWord == WORD_DIRECTORY_PAGE)
        return MyEnterDirectoryPageByString(strAction);
    if (strWord == "OpenCallLogPage")
        return MyEnterCallLogPageByString(strAction);
    if (strWord == "OpenSubPage")
        return strContent == "status_general" ? MyEnterStatus() : MyEnterPageByString(strAction);
    return strWord == "EnterDial" && MyEnterDialByString(strAction);
}

bool CMenuController::EnterPageByType(int nType, int nParam, bool bFlag)
{
    if (!IsPageValid(nType))
        return false;

    OpenPageOfType(nType, nParam, bFlag);
    return true;
}

bool CMenuController::IsPageValid(int nType) const
{
    const bool bValid = nType >= PAGE_MAIN_MENU && nType <= PAGE_LAST;
    if (!bValid)
        WarnOfPageType();
    return bValid;
}

bool CMenuController::OpenPageOfType(int nType, int nParam, bool bFlag) const
{
    switch (nType)
    {
    case PAGE_MAIN_MENU:
        return BaseUI_CreateMenu("", false);
    case PAGE_LOCAL_DIRECTORY:
        return DM_EnterLocalDir(nParam, bFlag, true);
    case PAGE_REMOTE_DIRECTORY:
        return DM_EnterRemoteDir(nParam, bFlag, true);
    case PAGE_BROADSOFT_DIRECTORY:
        return DM_EnterBroadSoftUI(nParam, bFlag, true);
    case PAGE_LDAP_DIRECTORY:
        return DM_EnterLDAPDir(nParam, bFlag, true);
    case PAGE_LOCAL_CALL_LOG:
        return CallLogUI_EnterLocal(nParam, bFlag, true);
    case PAGE_NETWORK_CALL_LOG:
        return CallLogUI_EnterBroadSoft(nParam, bFlag, true);
    case PAGE_FORWARD_LIST:
        return BaseUI_CreateSubMenu(ACTION_FORWARD_LIST, true, nParam, true);
    case PAGE_CUSTOM_FORWARD:
        return MyEnterSubPageByString(ACTION_CUSTOM_FORWARD);
    case PAGE_CUSTOM_DND:
        return MyEnterSubPageByString(ACTION_CUSTOM_DND);
    case PAGE_TEXT_MESSAGE_LIST:
        return BaseUI_CreateSubMenu("OpenPage(text_message_list.xml)", true, nParam, bFlag);
    case PAGE_MESSAGE_MENU:
        return BaseUI_CreateSubMenu("OpenMenu(message_list.xml)", true, nParam, bFlag);
    case PAGE_NEW_TEXT_MESSAGE:
        return MyEnterPageByString(ACTION_NEW_TEXT_MESSAGE);
    case PAGE_TEXT_MESSAGE_INBOX:
        return MyEnterPageByString("OpenSubPage(text_message_inbox)");
    case PAGE_INITWIZ:
        zero_Enter(false);
        return true;
    case PAGE_FAVORITES:
        return TalkUI_OpenPool(true);
    default:
        WarnOfPageType();
        return false;
    }
}

bool CMenuController::EnterPageByAction(const std::string& strAction, int nParam) const
{
    return BaseUI_CreateSubPage(strAction, nParam);
}

bool CMenuController::EnterDirFormDsskey(CMenuCallback* pCallback)
{
    if (pCallback == nullptr)
        return false;

    const std::string strAction = CMenuGenerator::GetInstance()->Dynamic2Concrete(ACTION_ANY_DIRECTORY);
    const std::string strWord = WordOf(strAction);
    if (strWord.empty())
        return false;

    m_bFromDsskey = true;
    m_pCallback = pCallback;
    if (strWord == WORD_MENU)
        return MyEnterMenuByString(strAction, true);
    return strWord == WORD_DIRECTORY_PAGE && MyEnterDirectoryPageByString(strAction);
}

bool CMenuController::ExitDirFormDsskey()
{
    ClearDsskeyFlag();
    const std::string strWord = WordOf(CMenuGenerator::GetInstance()->Dynamic2Concrete(ACTION_ANY_DIRECTORY));
    if (strWord == WORD_MENU || strWord == WORD_DIRECTORY_PAGE)
        DM_ExitDirectory();
    if (strWord == WORD_MENU)
        BaseUI_DestroyMenu();
    return false;
}

void CMenuController::ClearDsskeyFlag()
{
    m_bFromDsskey = false;
    m_pCallback = nullptr;
}

void CMenuController::LeavePickMode()
{
    ClearDsskeyFlag();
    DM_SetSelectMode(false, nullptr);
}

bool CMenuController::MyEnterMenuByString(const std::string& strAction, bool bFlag) const
{
    return BaseUI_CreateMenu(strAction, bFlag);
}

bool CMenuController::MyEnterPageMenuByString(const std::string& strAction, bool bFlag) const
{
    return BaseUI_CreateSubMenu(strAction, bFlag, 0, false);
}

bool CMenuController::MyEnterDirectoryPageByString(const std::string& strAction) const
{
    if (m_bFromDsskey)
        DM_SetSelectMode(true, m_pCallback);

    if (strAction == ACTION_LOCAL_CONTACTS)
        return DM_EnterLocalDir(0, false, true);
    if (strAction == ACTION_BLACKLIST)
        return DM_EnterLocalBlacklist(true);
    if (strAction == ACTION_REMOTE_CONTACTS)
        return DM_EnterRemoteDir(0, false, true);
    if (strAction == ACTION_HOSTED_CONTACTS)
        return DM_EnterBroadSoftUI(0, false, true);
    if (strAction == ACTION_LDAP_CONTACTS)
        return DM_EnterLDAPDir(0, false, true);

    MENU_INFO("CMenuController::MyEnterDirectoryPageByString Wrong ation[%s]\n", strAction.c_str());
    return false;
}

bool CMenuController::MyEnterCallLogPageByString(const std::string& strAction) const
{
    if (strAction == ACTION_HOSTED_CALL_LOG)
        return CallLogUI_EnterBroadSoft(0, true, true);
    return strAction == ACTION_LOCAL_CALL_LOG && CallLogUI_EnterLocal(0, true, true);
}

bool CMenuController::MyEnterPageByString(const std::string& strAction) const
{
    MENU_INFO("CMenuController::MyEnterPageByString(%s)\n", strAction.c_str());
    if (strAction == "OpenPage(help_list.xml)")
        return SettingUI_OpenHelpPage();
    if (strAction == "OpenPage(initwiz)")
        return OpenPageOfType(PAGE_INITWIZ, 0, false);
    if (strAction == ACTION_NEW_TEXT_MESSAGE)
        return MessageUI_GotoNewMessageDlg();
    if (strAction.find("OpenSubPage(text_message_") != std::string::npos)
        return MessageUI_CreateSubPage(strAction, 0);
    return BaseUI_CreateSubPage(SubMenuData(strAction));
}

bool CMenuController::MyEnterSubPageByString(const std::string& strAction) const
{
    return EnterPageByAction(strAction, 0);
}

bool CMenuController::MyEnterStatus()
{
    return SettingUI_OpenStatus();
}

bool CMenuController::MyEnterDialByString(const std::string&) const
{
    talkLogic_EnterDialUI("");
    return true;
}

} // namespace NS_MENU
