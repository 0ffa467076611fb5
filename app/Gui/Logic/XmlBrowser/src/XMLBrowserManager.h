#pragma once

#include <kva/Message.h>
#include <pushpages/PageActions.h>

inline constexpr unsigned XB_TIP_UNTIL_REMOVED = 0;
inline constexpr unsigned XB_TIP_ERROR_MS = 3000;

/// The front of the browser: takes pages in, decides whether they may be shown, and speaks to the screens.
/// It remembers nothing; the pages are the element manager's.
class CXMLBrowserManager
{
public:
    static CXMLBrowserManager* GetInstance();

    void Init();

    /// Not while the phone rings, and by a setting not during any call.
    bool IsAllowShowXML() const;

    void Enter(const char* pszUrl, bool bExitFirst);
    void Exit();
    bool OnAction(int nElementId, XB_ACTION_TYPE eAction, void* pData);
    bool GetData(XMLLogicToUIData& data) const;
    void CancelDownLoad();

    void UpdateWnd() const;
    void ShowMessageBox(XB_TIP_TYPE eTip, unsigned uMilliseconds) const;
    void ExitMessageBox() const;
    void OnDeleteElement(int nElementId) const;

    /// Silent during a call.
    void PlayBeep() const;
    void StopBeep() const;

private:
    static int ProcessMSG(msgObject& msg);

    int OnPushedPage();
    int OnNotifyPage(const msgObject& msg);
    /// Closes the open pages for one from outside, and gives the name to store it under.
    std::string MakeWayForPage();
};

inline CXMLBrowserManager& Browser()
{
    return *CXMLBrowserManager::GetInstance();
}
