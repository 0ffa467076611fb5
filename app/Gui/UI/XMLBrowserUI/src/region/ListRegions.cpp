/*
 * Implements pages made of a title and a list, with a text menu and a directory on top of the
 * shared base. The base places both widgets, forwards keys to the list and turns the list's
 * signals into region actions. The derived classes fill the list from their own record, choose
 * default soft keys and treat some keys differently.
 */
#include "ListRegions.h"

#include "widget/FrmTextMenu.h"
#include "widget/TextFitting.h"
#include "widget/TextMenuItem.h"

#include <protocol/PhoneKeys.h>

namespace
{
// The directory's list ends at this height, while the text menu's list runs to the bottom of the
// region.
constexpr int DIRECTORY_LIST_BOTTOM = 190;
}

CUIRegionList::CUIRegionList() : m_pTitle(new CTextMenuItem(this)), m_pList(new CFrmTextMenu(this))
{
    m_pTitle->setAlignment(Qt::AlignCenter);
    m_pTitle->setFocusPolicy(Qt::NoFocus);
    connect(m_pList, &CFrmTextMenu::ClickItem, this, [this] { emit RegionAction(REGION_ITEM_CHOSEN); });
    connect(m_pList, &CFrmTextMenu::CurrentItemChange, this, [this] { emit RegionAction(REGION_ITEM_CHANGED); });
}

// The title's height is read only after UpdateDiaplay, as it depends on the text and the wrapping.
// With a title 30 high and a bottom of 190, the list starts at 30 and is 160 high. A title that
// reaches past the bottom leaves the list 0, never a negative height.
CFrmTextMenu& CUIRegionList::LayOut(const TitledPageAttr& attr, int nBottom)
{
    m_pTitle->SetTextWrap(attr.titleWrap);
    m_pTitle->SetTextContent(toPageText(attr.title));
    m_pTitle->UpdateDiaplay();
    m_pList->setGeometry(0, m_pTitle->height(), width(), std::max(0, nBottom - m_pTitle->height()));
    return *m_pList;
}

int CUIRegionList::GetCurrentItem() const
{
    return m_pList->GetCurrentIndex();
}

bool CUIRegionList::OnRegionKey(int iKey)
{
    return m_pList->OnKey(iKey);
}

void CUIRegionTextMenu::Update(void* pPageData)
{
    if (pPageData == nullptr)
        return;

    const auto& page = *static_cast<const XBTextMenuData*>(pPageData);
    LayOut(page.attr, height()).SetData(page);
    SetPageAttr(page.attr, page.softkeys);
}

bool CUIRegionTextMenu::RegionBaseKeypadHook(int iKey)
{
    // The logic's answer decides: true keeps the key from the phone, false lets it go on.
    if (iKey == PHONE_KEY_OFF_HOOK || iKey == PHONE_KEY_HANDFREE)
        return ProcessKey(iKey);
    return CUIRegionList::RegionBaseKeypadHook(iKey);
}

std::vector<XB_SOFTKEY_TYPE> CUIRegionTextMenu::GetDefaultSoftkeys() const
{
    return {XB_SOFTKEY_EXIT, XB_SOFTKEY_EMPTY, XB_SOFTKEY_EMPTY, XB_SOFTKEY_SELECT};
}

void CUIRegionDirectory::Update(void* pPageData)
{
    if (pPageData == nullptr)
        return;

    const auto& page = *static_cast<const XBDirectoryData*>(pPageData);
    LayOut(page.attr, DIRECTORY_LIST_BOTTOM).SetData(page);
    SetPageAttr(page.attr, page.softkeys);
}

bool CUIRegionDirectory::OnRegionKey(int iKey)
{
    if (iKey != PHONE_KEY_STAR && iKey != PHONE_KEY_POUND)
        return CUIRegionList::OnRegionKey(iKey);

    // The logic gets the current item, not which of the two keys it was. The key counts as used
    // whatever the logic answers.
    SendWithItem(XB_ACTION_STAR_OR_POUND);
    return true;
}

std::vector<XB_SOFTKEY_TYPE> CUIRegionDirectory::GetDefaultSoftkeys() const
{
    return {XB_SOFTKEY_DIAL, XB_SOFTKEY_PREVIOUS, XB_SOFTKEY_NEXT, XB_SOFTKEY_EXIT};
}
