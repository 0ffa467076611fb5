#include <misc/DefaultIcons.h>

void CDefaultIconTable::Set(int nKind, std::string_view path)
{
    const std::lock_guard lock(m_mutex);
    m_mapPaths[nKind] = path;
}

std::string CDefaultIconTable::Get(int nKind) const
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_mapPaths.find(nKind);
    return it != m_mapPaths.end() ? it->second : std::string();
}
