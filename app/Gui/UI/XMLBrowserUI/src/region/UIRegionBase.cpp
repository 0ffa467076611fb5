/*
 * Holds what the page types share: the page's attributes, its soft keys, and the keys that work
 * everywhere. A key press passes the lock-in check, then the common keys, then the region's own
 * handler, and stops at the first that uses it. Actions go to the logic under the page's element
 * id.
 */
#include "UIRegionBase.h"

#include "widget/ValueMappers.h"
#include "widget/XMLWidgetPool.h"

#include <keypanelview/DssKeyUI.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/BaseDialog.h>

CUIRegionBase::~CUIRegionBase()
{
    // Done here because the children still exist at this point; QObject's destructor would delete
    // those that are still attached.
    CXMLWidgetPool::GetInstance()->PutChildrenWidget(this);
}

void CUIRegionBase::SetPageAttr(const PageAttr& attr, const SoftkeySet& pageKeys)
{
    m_bLockIn = attr.lockIn;
    m_nTimeoutSeconds = attr.timeout;
    SetSoftkey(pageKeys);
}

void CUIRegionBase::SetSoftkey(const SoftkeySet& pageKeys)
{
    m_softkeys = pageKeys;
    if (!m_softkeys.empty())
        return;

    // An empty set from the page brings in the region's defaults; a page with even one key gets
    // none of them added.
    for (const XB_SOFTKEY_TYPE eType : GetDefaultSoftkeys())
        m_softkeys.push_back(TypeToSoftInfo(eType));
}

bool CUIRegionBase::Send(XB_ACTION_TYPE eAction, void* pData) const
{
    return xmlbrowser_OnAction(m_nElementId, eAction, pData);
}

bool CUIRegionBase::SendWithItem(XB_ACTION_TYPE eAction) const
{
    int nItem = GetCurrentItem();
    return Send(eAction, &nItem);
}

// With lock-in set, these keys cannot start a call from under the page.
bool CUIRegionBase::RegionBaseKeypadHook(int iKey)
{
    return m_bLockIn && (iKey == PHONE_KEY_OFF_HOOK || iKey == PHONE_KEY_HANDFREE || iKey == PHONE_KEY_REDIAL);
}

bool CUIRegionBase::IsSoftkey(int iKey)
{
    return iKey >= PHONE_KEY_SOFT1 && iKey <= PHONE_KEY_SOFT4;
}

bool CUIRegionBase::eventFilter(QObject*, QEvent* pEvent)
{
    const int iKey = GetPressedKey(pEvent);
    // Soft keys are passed on even under lock-in, so the page can still be left through the bar.
    // Other presses are swallowed then, without reaching the region.
    if (iKey == 0 || IsSoftkey(iKey))
        return false;
    return m_bLockIn || ProcessKey(iKey) || OnRegionKey(iKey);
}

bool CUIRegionBase::ProcessKey(int iKey) const
{
    // An index of -1 means the key is no line key. A line key counts as used whatever the logic
    // answers, unlike hands-free and off hook below, where a refusal lets the key go on to the
    // region.
    if (XBLineKeyPress press{dsskey_GetLinekeyIndex(iKey), GetCurrentItem()}; press.lineKey != -1)
    {
        Send(XB_ACTION_LINE_KEY, &press);
        return true;
    }

    switch (iKey)
    {
    case PHONE_KEY_HANDFREE:
        return SendWithItem(XB_ACTION_HANDFREE);
    case PHONE_KEY_OFF_HOOK:
        return SendWithItem(XB_ACTION_OFF_HOOK);
    case PHONE_KEY_ON_HOOK:
        Send(XB_ACTION_EXIT_ALL);
        return true;
    case PHONE_KEY_CANCEL:
        Send(XB_ACTION_EXIT);
        return true;
    default:
        return false;
    }
}
