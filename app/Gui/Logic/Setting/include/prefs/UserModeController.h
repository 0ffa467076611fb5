#pragma once

#include <prefs/SettingApi.h>

namespace NS_SETTING
{

/// Holds the current access level, in memory only. While "AdvancedVarEnabled" is 0 everything is open to every level.
class CUserModeController
{
public:
    static CUserModeController* GetInstance();

    UserMode GetUserMode() const { return m_eMode; }
    void SetUserMode(UserMode eMode);

    /// The item's first digit in WebItemsLevel.cfg is the lowest level that sees it; 3 hides it from everybody.
    bool ShouldMenuShow(std::string strItemKey) const;

    /// The setting of that key holds two digits: the lowest level that sees the item, and how many levels from there
    /// on may only read it. Neither binds the administrator.
    bool ShouldConfigItemShow(std::string strKey) const;
    bool ISConfigReadOnly(std::string strKey) const;

private:
    CUserModeController();

    bool IsExempt(const std::string& strKey) const;

    UserMode m_eMode;
};

} // namespace NS_SETTING
