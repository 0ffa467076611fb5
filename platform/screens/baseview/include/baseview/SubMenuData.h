#pragma once

#include <string>
#include <utility>

enum PAGE_MODE : int
{
    PAGE_MODE_DEFAULT = 0,
    PAGE_MODE_ZERO = 1, ///< the page is a step of the first-boot setup
};

/// A request to open one page.
struct SubMenuData
{
    SubMenuData() = default;
    explicit SubMenuData(std::string strAction, PAGE_MODE eMode = PAGE_MODE_DEFAULT)
        : m_eMode(eMode), m_strAction(std::move(strAction))
    {
    }

    void Reset() { *this = SubMenuData(); }

    int m_nReserved1 = 0;        ///< the int that the openers without a record take
    void* m_pPageData = nullptr; ///< whatever the page expects; valid only while the page is being opened
    int m_nReserved2 = 0;        ///< for a menu: open the row `m_nReserved1` at once
    PAGE_MODE m_eMode = PAGE_MODE_DEFAULT;
    std::string m_strAction; ///< a click action or a bare page name
};
