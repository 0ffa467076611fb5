#pragma once

#include <navtree/XmlNodes.h>

#include <memory>
#include <string>

struct MenuItemListData;

namespace NS_SETTING
{

/// The model of a page that needs none.
class CNoModel
{
};

/// What every settings page's controller is: a singleton that owns its page's model. GUI thread only.
///
/// Getters fill a record of the caller's, and answer false when that is null. Lists are appended to, never emptied.
/// Between `MyFinal` and `MyInit` there is no model: what needs one then answers false, 0 or "" and stores nothing.
/// Values are stored as they come; checking them is up to the screens.
template <class Controller, class Model = CNoModel>
class CPageController
{
public:
    /// Creates the controller and its model on first use.
    static Controller* GetInstance();
    static void ReleaseInstance();

    /// Creates and deletes the model. A controller with more to start or stop has its own pair.
    bool MyInit();
    bool MyFinal();

    std::string GetTitleByClickAction(const std::string& strClickAction) const;
    bool GetPageMenuListByClickAction(MenuItemListData* pList, const std::string& strClickAction) const;

protected:
    CPageController();
    ~CPageController();

    bool CanFill(const void* pRecord) const { return pRecord != nullptr && m_pModel != nullptr; }

    static Controller* m_pInst;
    std::unique_ptr<Model> m_pModel;
};

inline constexpr int SWITCH_UNREADABLE = 2;

/// A stored switch as 0, 1 or, for any other value, SWITCH_UNREADABLE.
int StrictCheck(int nValue);

/// The pages walk the foundation's XML trees as the menus do.
using NS_MENU::xmlGetNextElement;

/// The title that the menus give the page of a click action; empty when there is none.
std::string GetTitleByClickAction(const std::string& strClickAction);
/// The items of an "OpenPage" action. False, with the list untouched, for any other action or an unknown page.
bool GetPageMenuListByClickAction(MenuItemListData* pList, const std::string& strClickAction);

} // namespace NS_SETTING
