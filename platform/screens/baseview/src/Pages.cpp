#include <baseview/Pages.h>

#include "DlgPage.h"

#include <misc/ClickAction.h>
#include <navtree/MenuController.h>
#include <padlock/KeyGuard.h>
#include <viewcore/MessageBox.h>
#include <viewcore/WidgetStyle.h>

#include <map>

namespace
{

std::string g_strOpeningAction;

std::map<std::string, PageOpener>& Openers()
{
    static std::map<std::string, PageOpener> s_mapOpeners;
    return s_mapOpeners;
}

bool MatchesPattern(std::string_view pattern, std::string_view name)
{
    const size_t uStar = pattern.find('*');
    return uStar != std::string_view::npos && name.size() + 1 >= pattern.size() &&
           name.starts_with(pattern.substr(0, uStar)) && name.ends_with(pattern.substr(uStar + 1));
}

PageOpener FindOpener(const std::string& strAction)
{
    std::string strName = strAction;
    CommonAPI_ParseActionInfo(nullptr, &strName, strAction);

    PageOpener fnBest;
    size_t uBestLength = 0;
    for (const auto& [strPattern, fnOpen] : Openers())
    {
        if (strPattern == strName)
            return fnOpen;
        if (strPattern.size() > uBestLength && MatchesPattern(strPattern, strName))
        {
            fnBest = fnOpen;
            uBestLength = strPattern.size();
        }
    }
    return fnBest;
}

bool IsOpenToUser(const std::string& strAction)
{
    // The menu files know a page only by its whole click action.
    const bool bBareName = !CommonAPI_ParseActionInfo(nullptr, nullptr, strAction);
    const NS_MENU::CMenuController* pMenus = NS_MENU::CMenuController::GetInstance();
    return pMenus->IsAuthorityOK(
        pMenus->GetPriviledgeByClickAction(bBareName ? "OpenSubPage(" + strAction + ")" : strAction));
}

} // namespace

std::string TakeOpeningAction()
{
    return std::exchange(g_strOpeningAction, {});
}

void Pages_Register(const std::string& strName, PageOpener fnOpen)
{
    Openers()[strName] = std::move(fnOpen);
}

bool Pages_IsRegistered(const std::string& strAction)
{
    return FindOpener(strAction) != nullptr;
}

bool Pages_Open(const SubMenuData& request)
{
    std::string strAction = request.m_strAction;
    if (!keyGuard_IsEnableModuld(KGM_MENU, &strAction))
        return false;

    const PageOpener fnOpen = FindOpener(strAction);
    // A new phone has no password to ask for, so the steps of its setup are open to whoever has reached that.
    if (!fnOpen || (request.m_eMode != PAGE_MODE_ZERO && !IsOpenToUser(strAction)))
    {
        MsgBox_ShowNote(fnOpen ? "Access denied" : "Not available on this phone");
        return false;
    }

    g_strOpeningAction = strAction;
    const bool bOpened = fnOpen(request);
    g_strOpeningAction.clear();
    return bOpened;
}

CPage* Pages_GetTop()
{
    auto* pTop = qobject_cast<CDlgPage*>(UIManager_GetTopWindow());
    return pTop != nullptr ? &pTop->AsPage() : nullptr;
}

void Pages_CloseGroup(const std::string& strGroup)
{
    std::vector<CBaseDialog*> vecPages = UIManager_GetWindows();
    std::erase_if(vecPages, [&](CBaseDialog* pDialog) {
        const auto* pPage = qobject_cast<CDlgPage*>(pDialog);
        return pPage == nullptr || pPage->GetGroup() != strGroup;
    });
    UIManager_PutPrivateDlgs(vecPages);
}

std::string Pages_Translate(const std::string& strText)
{
    return Translate(strText).toStdString();
}

void Pages_ShowNote(const std::string& strText)
{
    MsgBox_ShowNote(strText);
}

void Pages_Confirm(const std::string& strText, std::function<void()> fnOnYes)
{
    MsgBox_Confirm(strText, std::move(fnOnYes));
}
