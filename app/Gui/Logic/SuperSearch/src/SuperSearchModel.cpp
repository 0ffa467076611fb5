/*
 * Reads the search sources from an XML file, sorts them by priority and hands out the enabled ones
 * in that order. A reload replaces the whole list.
 */
#include "SuperSearchModel.h"

#include <misc/XmlElements.h>
#include <misc/XmlFile.h>

namespace NS_SS
{
namespace
{

constexpr char kSourcesFile[] = "/config/data/super_search.xml";
constexpr int kPriorityOff = 255;

} // namespace

bool CSuperSearchModel::ReloadConfigure()
{
    m_listConfigure.clear();
    pugi::xml_document document;
    if (!LoadXmlFile(document, kSourcesFile))
        return false;

    for (pugi::xml_node item = document.child("root_super_search").child("item"); item; item = item.next_sibling())
    {
        const bool bEnable = AttributeNumber(item, "enable") != 0;
        m_listConfigure.push_back({.source = {AttributeText(item, "id_name"), AttributeText(item, "display_name")},
                                   .nPriority = bEnable ? AttributeNumber(item, "priority") : kPriorityOff,
                                   .bEnable = bEnable});
    }
    // The sort is stable, so equal priorities keep the order of the file. Priorities 2, off and 1
    // become 1, 2 and 255, which puts the disabled source behind the others, where
    // GetEnableCfgList stops.
    m_listConfigure.sort(ConfigureItem::Compare);
    return !m_listConfigure.empty();
}

bool CSuperSearchModel::GetEnableCfgList(SuperSearchCfgListData* pList) const
{
    if (pList == nullptr)
        return false;

    // Whatever sorts behind a source that is off counts as off too.
    for (auto it = m_listConfigure.begin(); it != m_listConfigure.end() && it->bEnable; ++it)
        pList->listItem.push_back(it->source);
    return true;
}

} // namespace NS_SS
