#include <sundry/AccessControl.h>

#include "SundryLog.h"

#include <callcore/TalkLogic.h>
#include <idleview/IdleScreenUI.h>
#include <kva/Messaging.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SipEvents.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>
#include <windowmgr/UIManager.h>

namespace
{

bool IsGated(unsigned uMessage)
{
    return uMessage == PHONE_MSG_MAKE_CALL || uMessage == PHONE_MSG_ACTION_URI ||
           uMessage == PHONE_MSG_REMOTE_CONTROL_A || uMessage == PHONE_MSG_REMOTE_CONTROL_B;
}

/// A request that waits for the user's answer.
struct ActionURIMsg
{
    unsigned uMessage = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    std::string strExtra;
    std::string strAssist;

    /// Some call requests leave the callee's name in a setting, where a later request would overwrite it.
    bool NamesCalleeInSetting() const
    {
        constexpr uintptr_t FIRST = 91;
        constexpr uintptr_t EXCEPT = 1000;
        constexpr uintptr_t LAST = 1999;
        return uMessage == PHONE_MSG_MAKE_CALL && wParam >= FIRST && wParam <= LAST && wParam != EXCEPT;
    }
};

class CAccessManager
{
public:
    static CAccessManager& GetInstance()
    {
        static CAccessManager s_manager;
        return s_manager;
    }

    bool ProcessMsg(const msgObject& msg);
    void SetPermissions(bool bAllow);

    bool IsDelayNotify() const { return m_bDelayNotify; }
    void ClearDelayNotifyFlag() { m_bDelayNotify = false; }

private:
    void Hold(const msgObject& msg);
    void OpenForGood();
    void RepostHeld() const;

    bool m_bWaiting = false; ///< The question is on the screen.
    bool m_bDelayNotify = false;
    ActionURIMsg m_held;
};

bool CAccessManager::ProcessMsg(const msgObject& msg)
{
    if (!IsGated(msg.message))
        return true;

    CU_INFO("CAccessManager::ProcessMsg:0X%x, wParam:%d, lParam:%d\n", msg.message, msg.SignedWParam(),
            msg.SignedLParam());
    if (configParser_GetConfigInt(cfg::AURIShowMsgBoxEnable) == 0)
    {
        CU_INFO("CAccessManager: Allow to Remote Control !\n");
        return true;
    }
    if (m_bWaiting || talkLogic_SessionExist(false))
    {
        CU_INFO("CAccessManager: Ignore Request On Waiting Authorization !\n");
        return false;
    }

    Hold(msg);
    if (UIManager_IsInIdle())
    {
        m_bWaiting = true;
        IdleScreenUI_PopupRemoteControlMessage();
    }
    else
    {
        UIManager_ReturnToIdle(false);
    }
    return false;
}

void CAccessManager::SetPermissions(bool bAllow)
{
    if (m_bWaiting && bAllow)
    {
        OpenForGood();
        RepostHeld();
    }
    m_held = {};
    m_bWaiting = false;
}

void CAccessManager::Hold(const msgObject& msg)
{
    m_bDelayNotify = true;
    m_held = {msg.message, msg.wParam, msg.lParam, msg.ExtraText(), {}};
    if (m_held.NamesCalleeInSetting())
        m_held.strAssist = configParser_GetConfigString(cfg::DisplayNameValue);
}

void CAccessManager::OpenForGood()
{
    if (configParser_GetConfigString(cfg::AURILimitIP).empty())
        configParser_SetConfigString(cfg::AURILimitIP, "any");
    configParser_SetConfigInt(cfg::AURIShowMsgBoxEnable, 0);
}

void CAccessManager::RepostHeld() const
{
    if (m_held.NamesCalleeInSetting())
        configParser_SetConfigString(cfg::DisplayNameValue, m_held.strAssist);
    msgPostMsgToThreadEx(msgGetThreadByName(GUI_THREAD_NAME), m_held.uMessage, m_held.wParam, m_held.lParam,
                         static_cast<int>(m_held.strExtra.size() + 1), m_held.strExtra.c_str());
}

} // namespace

bool accessCtr_Process(void* pMsg)
{
    return pMsg != nullptr && CAccessManager::GetInstance().ProcessMsg(*static_cast<const msgObject*>(pMsg));
}

void accessCtr_SetPermissions(bool bAllow)
{
    CAccessManager::GetInstance().SetPermissions(bAllow);
}

bool accessCtr_NeedRequest()
{
    return CAccessManager::GetInstance().IsDelayNotify();
}

void accessCtr_ClearDelayNotifyFlag()
{
    CAccessManager::GetInstance().ClearDelayNotifyFlag();
}
