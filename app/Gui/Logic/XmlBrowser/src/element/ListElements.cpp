/*
 * Turns key presses on menu and directory pages into page loads and calls. Each OnAction() handles
 * the keys that need the page's own items or links and leaves the others to CElementHaveUIBase.
 * The press comes as an untyped pointer whose meaning depends on the action: an int index where an
 * item is chosen or dialled, an XBLineKeyPress for a line key. Sender and case must agree on it,
 * as nothing checks the type.
 */
#include "ListElements.h"

#include "BrowserLog.h"
#include "XMLBrowserManager.h"
#include "uri/PhoneServices.h"
#include "uri/URIProcesser.h"

#include <callcore/TalkLogic.h>

namespace
{

constexpr unsigned MENU_TIP_MS = 2000;

/// Calls on the key's account and closes the browser. Keys of other types than Line do nothing.
template <class Item>
bool DialOnLineKey(const std::vector<Item>& items, std::string Item::*pNumber, const void* pData)
{
    const auto* pPress = static_cast<const XBLineKeyPress*>(pData);
    if (pPress == nullptr)
    {
        XB_NULL_POINTER("ListElements");
        return false;
    }
    // With 3 items the indexes 0 to 2 pass. A negative one is ruled out before the cast would make
    // it a huge unsigned number.
    if (pPress->item < 0 || static_cast<size_t>(pPress->item) >= items.size())
        return false;

    if (const std::optional<int> account = dsskey_GetDsskeyLine(pPress->lineKey))
    {
        // A copy, so that the call does not depend on a string that belongs to the page.
        const std::string strNumber = items[pPress->item].*pNumber;
        talkLogic_CallOut(strNumber, "", *account, nullptr);
        Browser().Exit();
    }
    return true;
}

} // namespace

bool CElementTextMenu::OnAction(XB_ACTION_TYPE eAction, void* pData, bool& bRedraw)
{
    const XBTextMenuData& page = _GetXData<XBTextMenuData>();
    switch (eAction)
    {
    case XB_ACTION_SELECT:
    case XB_ACTION_SUBMIT:
        // An item without a link does nothing, yet the key counts as handled.
        if (const MenuItem* pItem = GetItem(pData); pItem != nullptr && !pItem->uri.empty())
            Open(*pItem);
        return true;
    case XB_ACTION_LINE_KEY:
        return DialOnLineKey(page.items, &MenuItem::dial, pData);
    case XB_ACTION_OFF_HOOK:
    case XB_ACTION_HANDFREE:
        // On a page with lockIn these two keys are swallowed without dialling.
        if (const MenuItem* pItem = GetItem(pData); pItem != nullptr && !page.attr.lockIn)
            CURIProcesser::ProcessDial(std::string(pItem->dial));
        return true;
    default:
        return CElementHaveUIBase::OnAction(eAction, pData, bRedraw);
    }
}

const MenuItem* CElementTextMenu::GetItem(const void* pIndex) const
{
    return pIndex != nullptr ? ItemAt(_GetXData<XBTextMenuData>().items, *static_cast<const int*>(pIndex)) : nullptr;
}

void CElementTextMenu::Open(const MenuItem& item)
{
    if (!IsHttpURL(item.uri))
    {
        Browser().ShowMessageBox(XB_TIP_INVALID_URI, MENU_TIP_MS);
        return;
    }

    // The selection is added to a copy. The item keeps its plain link, so choosing it again does
    // not add the selection twice.
    std::string strUri = item.uri;
    if (strUri.find("http://") != strUri.npos || strUri.find("https://") != strUri.npos)
        AddSelectionToURI(strUri, item.selection);
    GetURIProcesserInstance()->ProcessURI(std::move(strUri));
}

bool CElementDirectory::OnAction(XB_ACTION_TYPE eAction, void* pData, bool& bRedraw)
{
    const XBDirectoryData& page = _GetXData<XBDirectoryData>();
    switch (eAction)
    {
    case XB_ACTION_DIAL:
    case XB_ACTION_SUBMIT:
        if (const DirMenuItem* pItem = GetItem(pData))
            CURIProcesser::ProcessDial(std::string(pItem->uri));
        // Tells whether an index came along, not whether anything was dialled.
        return pData != nullptr;
    case XB_ACTION_LINE_KEY:
        return DialOnLineKey(page.items, &DirMenuItem::uri, pData);
    case XB_ACTION_PREVIOUS:
        // Handled even when the server gave no such page, so the key does not go on to the base
        // class.
        OpenIfGiven(page.attr.previous);
        return true;
    case XB_ACTION_NEXT:
        OpenIfGiven(page.attr.next);
        return true;
    default:
        return CElementHaveUIBase::OnAction(eAction, pData, bRedraw);
    }
}

const DirMenuItem* CElementDirectory::GetItem(const void* pIndex) const
{
    return pIndex != nullptr ? ItemAt(_GetXData<XBDirectoryData>().items, *static_cast<const int*>(pIndex)) : nullptr;
}

void CElementDirectory::OpenIfGiven(const std::string& strUrl)
{
    if (!strUrl.empty())
        ProcessLegalURL(strUrl);
}
