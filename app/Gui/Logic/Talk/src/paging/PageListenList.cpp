#include "paging/PageListenList.h"

#include <kva/Registry.h>
#include <multicast/Paging.h>

#include <algorithm>

namespace
{

constexpr char SETTINGS_FILE[] = "/config/user/MulticastPage.cfg";
constexpr int LISTEN_SECTION_COUNT = 10;

std::string ReadSetting(int iIndex, const char* pszKey, const std::string& strDefault)
{
    const std::string strSection = "ListenAddress" + std::to_string(iIndex);
    return kvaGetRegistryString(SETTINGS_FILE, strSection.c_str(), pszKey, strDefault.c_str()).str();
}

void Listen(const PageGroup& group, bool bOn)
{
    PAGING_PARAM_T param{};
    param.paging_in = 1;
    group.WriteTo(param);
    if (bOn)
        paging_add_listen(&param);
    else
        paging_remove_listen(&param);
}

} // namespace

void CPageListenList::Reload()
{
    for (int iIndex = 1; iIndex <= LISTEN_SECTION_COUNT; ++iIndex)
        ChangeListen(iIndex);
}

void CPageListenList::Clear()
{
    for (const RECPage_Info& entry : m_vecEntries)
        Listen(entry.group, false);
    m_vecEntries.clear();
}

const RECPage_Info* CPageListenList::Find(const PageGroup& group) const
{
    const auto it = std::find_if(m_vecEntries.begin(), m_vecEntries.end(),
                                 [&group](const RECPage_Info& entry) { return entry.group == group; });
    return it != m_vecEntries.end() ? &*it : nullptr;
}

void CPageListenList::ChangeListen(int iIndex)
{
    const std::optional<PageGroup> group = PageGroup::Parse(ReadSetting(iIndex, "IPAddress", ""));
    const auto itOld = std::find_if(m_vecEntries.begin(), m_vecEntries.end(),
                                    [iIndex](const RECPage_Info& entry) { return entry.iIndex == iIndex; });
    if (itOld != m_vecEntries.end() && itOld->group != group)
    {
        Listen(itOld->group, false);
        m_vecEntries.erase(itOld);
    }

    if (group)
        Claim({iIndex, ReadSetting(iIndex, "Label", "Paging" + std::to_string(iIndex)), *group});
}

void CPageListenList::Claim(RECPage_Info wanted)
{
    const auto itHolder = std::find_if(m_vecEntries.begin(), m_vecEntries.end(), [&wanted](const RECPage_Info& entry) {
        return entry.group.iPort == wanted.group.iPort;
    });
    if (itHolder == m_vecEntries.end())
    {
        Listen(wanted.group, true);
        m_vecEntries.push_back(std::move(wanted));
        return;
    }
    if (itHolder->iIndex < wanted.iIndex)
        return;

    if (itHolder->group != wanted.group)
    {
        Listen(itHolder->group, false);
        Listen(wanted.group, true);
    }
    *itHolder = std::move(wanted);
}
