#pragma once

#include <phonesupport/PhoneFixture.h>
#include <phonesupport/Spy.h>

#include <navtree/MenuController.h>
#include <protocol/ConfigSections.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRequests.h>
#include <protocol/SystemMessages.h>

using namespace testing;

/// A phone with account 0, not started yet.
class MenuFixture : public PhoneFixture
{
protected:
    static constexpr char IDLE_SCREEN[] = "CDlgIdleScreen";

    MenuFixture() { AddAccount(0, "100"); }

    static NS_MENU::CMenuController& Menus() { return *NS_MENU::CMenuController::GetInstance(); }

    /// One field of each item of a menu.
    static std::vector<std::string> Items(const std::string& strAction,
                                          std::string MenuItemData::*pField = &MenuItemData::m_strDisplayName)
    {
        std::vector<std::string> vecTexts;
        if (const MenuItemListData menu = Menus().GetMenuListByClickAction(strAction); menu.IsValid())
        {
            for (const MenuItemData* pItem : *menu.m_pItemList)
                vecTexts.push_back(pItem->*pField);
        }
        return vecTexts;
    }

    void WriteMenu(const std::string& strName, const std::string& strItems)
    {
        Root().Write("/config/menu/" + strName, "<root_menu>" + strItems + "</root_menu>");
    }

    std::string Title() { return Screen().strTitle; }
    size_t Invites() { return SipClient(0).Received().Count(SIP_REQ_INVITE); }
};
