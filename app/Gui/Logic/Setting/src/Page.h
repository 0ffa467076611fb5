#pragma once

// What the source file of every page needs. Each ends with the one instantiation of its CPageController.

#include <kvamsg/KvaMsgHandler.h>
#include <logsink/Log.h>
#include <paramdb/ConfigParser.h>
#include <prefs/PageController.h>

namespace NS_SETTING
{

inline constexpr int LOG_MODULE = 8;

/// For CommonAPI_ParseIdByClickAction.
inline constexpr char LINE_PATTERN[] = "line_x";

/// On only at exactly 1.
bool IsSwitchOn(std::string_view key);
bool IsAccountSwitchOn(std::string_view key, int nAccountId);

/// Stores the value and notifies the screens, with the value in lParam or as the text.
void StoreAndNotify(std::string_view key, int nValue, unsigned uNotification);
void StoreAndNotify(std::string_view key, const std::string& strValue, unsigned uNotification);

/// The same for a value that differs from the stored one; true then.
bool NotifyIfChanged(std::string_view key, int nValue, unsigned uNotification);
bool NotifyIfChanged(std::string_view key, const std::string& strValue, unsigned uNotification);

/// Tells every process, and then the screens, that the account's settings were saved.
void AnnounceAccountChange(int nAccountId);

template <class Controller, class Model>
Controller* CPageController<Controller, Model>::m_pInst = nullptr;

template <class Controller, class Model>
CPageController<Controller, Model>::CPageController() = default;

template <class Controller, class Model>
CPageController<Controller, Model>::~CPageController() = default;

template <class Controller, class Model>
Controller* CPageController<Controller, Model>::GetInstance()
{
    if (m_pInst == nullptr)
    {
        m_pInst = new Controller;
        m_pInst->MyInit();
    }
    return m_pInst;
}

template <class Controller, class Model>
void CPageController<Controller, Model>::ReleaseInstance()
{
    if (m_pInst == nullptr)
        return;

    m_pInst->MyFinal();
    delete std::exchange(m_pInst, nullptr);
}

template <class Controller, class Model>
bool CPageController<Controller, Model>::MyInit()
{
    if (m_pModel == nullptr)
        m_pModel = std::make_unique<Model>();
    return true;
}

template <class Controller, class Model>
bool CPageController<Controller, Model>::MyFinal()
{
    m_pModel.reset();
    return true;
}

template <class Controller, class Model>
std::string CPageController<Controller, Model>::GetTitleByClickAction(const std::string& strClickAction) const
{
    return NS_SETTING::GetTitleByClickAction(strClickAction);
}

template <class Controller, class Model>
bool CPageController<Controller, Model>::GetPageMenuListByClickAction(MenuItemListData* pList,
                                                                      const std::string& strClickAction) const
{
    return NS_SETTING::GetPageMenuListByClickAction(pList, strClickAction);
}

} // namespace NS_SETTING
