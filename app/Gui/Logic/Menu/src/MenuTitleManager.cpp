#include <navtree/MenuTitleManager.h>

#include <utility>

namespace NS_MENU
{

CMenuTitleManager* CMenuTitleManager::m_pInst = nullptr;

CMenuTitleManager* CMenuTitleManager::GetInstance()
{
    if (m_pInst == nullptr)
        m_pInst = new CMenuTitleManager;
    return m_pInst;
}

void CMenuTitleManager::ReleaseInstance()
{
    delete std::exchange(m_pInst, nullptr);
}

std::string CMenuTitleManager::GetTitleByClickAction(const std::string& strAction) const
{
    const auto it = m_mapTitle.find(strAction);
    return it != m_mapTitle.end() ? it->second : std::string();
}

} // namespace NS_MENU
