#include "ServiceKeys.h"

#include <callcore/TalkLogic.h>
#include <contacts/DirectoryApi.h>
#include <contactsview/DirectoryUI.h>
#include <guestlogin/HotDesking.h>
#include <navtree/MenuController.h>
#include <padlock/KeyGuard.h>
#include <pushpages/XmlBrowserApi.h>
#include <windowmgr/UIManager.h>

namespace
{

bool IsIdle()
{
    return !talkLogic_SessionExist();
}

bool OpenPage(MENU_PAGE_TYPE ePage)
{
    return NS_MENU::CMenuController::GetInstance()->EnterPageByType(ePage, 0, true);
}

} // namespace

bool CDssKeyXMLBrowser::OnKeyPress()
{
    if (m_strValue.empty())
        return false;

    xmlbrowser_Enter(m_strValue.c_str(), true);
    return true;
}

void CDssKeyGroupBase::InitDssKeyImpl(DssKeyLogicData& data)
{
    CDssKey::InitDssKeyImpl(data);
    m_iSelectedIndex = data.iLine;
}

void CDssKeyGroupBase::FillDisplayData(DssKeyLogicData& data)
{
    CDssKey::FillDisplayData(data);
    data.iLineInFile = m_iSelectedIndex;
    if (!m_strLabel.empty())
        return;

    if (std::string strName = GetGroupName(); !strName.empty())
        data.strLabel = std::move(strName);
}

bool CDssKeyXMLGroup::OnKeyPress()
{
    return DM_EnterRemoteDir(m_iSelectedIndex, true, IsIdle());
}

std::string CDssKeyXMLGroup::GetGroupName() const
{
    return Directory_GetRemoteGroupName(m_iSelectedIndex);
}

bool CDssKeyLocalGroup::HasGroup() const
{
    // The last group is the blacklist, which no key opens.
    return m_iSelectedIndex >= 0 && m_iSelectedIndex < Directory_GetLocalGroupCount() - 1;
}

bool CDssKeyLocalGroup::OnKeyPress()
{
    return HasGroup() && DM_EnterLocalDir(m_iSelectedIndex, true, IsIdle());
}

std::string CDssKeyLocalGroup::GetGroupName() const
{
    return HasGroup() ? Directory_GetGroupNameByIndex(m_iSelectedIndex) : std::string();
}

bool CDssKeyBSGroup::OnKeyPress()
{
    return DM_EnterBroadSoftUI(m_iSelectedIndex, true, IsIdle());
}

std::string CDssKeyBSGroup::GetGroupName() const
{
    return Directory_GetBroadSoftConfiguredItemNameInConfigured(m_iSelectedIndex);
}

bool CDssKeyLDAP::OnKeyPress()
{
    return DM_EnterLDAPDir(0, false, IsIdle());
}

bool CDssKeyFavorites::OnKeyPress()
{
    return OpenPage(PAGE_FAVORITES);
}

bool CDssKeyHotDesking::OnKeyPress()
{
    if (IsIdle())
        hotDesking_Enter();
    return true;
}

bool CDssKeyKeyGuard::OnKeyPress()
{
    if (UIManager_IsInIdle() && keyGuard_IsEnable())
        keyGuard_Lock(true);
    return true;
}

bool CDssKeyZero::OnKeyPress()
{
    if (!IsIdle())
        return false;

    OpenPage(PAGE_INITWIZ);
    return true;
}
