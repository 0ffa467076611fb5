#pragma once

#include <map>
#include <string>

namespace NS_MENU
{

/// The titles of pages, by the click action that opens them. GUI thread only.
class CMenuTitleManager
{
public:
    static CMenuTitleManager* GetInstance();
    static void ReleaseInstance();

    void SetTitle(const std::string& strAction, const std::string& strTitle) { m_mapTitle[strAction] = strTitle; }
    void RemoveTitle(const std::string& strAction) { SetTitle(strAction, {}); }
    /// Empty when there is none.
    std::string GetTitleByClickAction(const std::string& strAction) const;

private:
    CMenuTitleManager() = default;

    static CMenuTitleManager* m_pInst;
    std::map<std::string, std::string> m_mapTitle;
};

} // namespace NS_MENU
