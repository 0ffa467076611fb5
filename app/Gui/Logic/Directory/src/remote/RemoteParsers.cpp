#include "RemoteParsers.h"

#include "../ContactsLog.h"
#include "RemoteUrl.h"

#include <misc/Text.h>

namespace NS_DIRECTORY
{
namespace
{

std::string_view NameOf(pugi::xml_node node)
{
    return node.name();
}

std::string TrimmedText(pugi::xml_node element)
{
    return CommonAPI_TrimString(element.child_value(), " ");
}

template <class Link>
Link ReadLink(pugi::xml_node element, const char* pszNameElement = "Name")
{
    Link link;
    link.m_strName = TrimmedText(element.child(pszNameElement));
    link.m_strUrl = TrimmedText(element.child("URL"));
    return link;
}

FileDownloadStatus StatusOfLink(const std::string& strUrl, FileDownloadStatus eWithUrl)
{
    return strUrl.empty() ? FILE_STATUS_NO_FILE : eWithUrl;
}

ContactRemoteUnit ReadBookUnit(pugi::xml_node element)
{
    ContactRemoteUnit unit;
    unit.m_strName = element.attribute("Name").value();
    for (const char* pszAttribute : {"Phone1", "Phone2", "Phone3"})
    {
        if (std::string strNumber = element.attribute(pszAttribute).value(); !strNumber.empty())
            unit.m_listNumber.push_back(std::move(strNumber));
    }
    return unit;
}

} // namespace

bool CContactRemoteListParser::Parse(const std::string& strPath, const std::string& strUrl, pugi::xml_node root)
{
    for (const pugi::xml_node element : root.children())
    {
        const auto read = [&] {
            if (NameOf(element) == "Title")
                m_model.MySetTitle(element.child_value(), strUrl);
            else if (NameOf(element) == "SoftKeyItem")
                ReadSoftKey(element, strUrl);
            else
                ReadElement(element, strUrl);
        };
        if (!m_model.MyFillPage(strPath, strUrl, read))
            return false;
    }
    return m_model.MyFillPage(strPath, strUrl, [&] { m_model.MySortChildrenByUrl(strUrl); });
}

void CContactRemoteListParser::ReadSoftKey(pugi::xml_node element, const std::string& strUrl)
{
    const auto key = ReadLink<ContactRemoteHotKey>(element);
    if (key.m_strName.empty())
        return;
    if (m_model.MyAddHotKeyContact(key, StatusOfLink(key.m_strUrl, FILE_STATUS_READY), strUrl) == 0)
        m_model.MyExecDownload(key.m_strUrl);
}

void CContactRemoteMenuParser::ReadElement(pugi::xml_node element, const std::string& strUrl)
{
    if (NameOf(element) != "MenuItem")
        return;
    const auto menu = ReadLink<ContactRemoteMenu>(element);
    if (menu.m_strName.empty())
        return;
    if (m_model.MyAddMenuContact(menu, StatusOfLink(menu.m_strUrl, FILE_STATUS_READY), strUrl) == 0)
        m_model.MyExecDownload(menu.m_strUrl);
}

void CContactRemoteUnitParser::ReadElement(pugi::xml_node element, const std::string& strUrl)
{
    if (NameOf(element) == "DirectoryEntry")
        ReadEntry(element, strUrl);
    else if (NameOf(element) == "MenuItem")
        ReadPageKey(element, strUrl);
}

void CContactRemoteUnitParser::ReadEntry(pugi::xml_node element, const std::string& strUrl)
{
    ContactRemoteUnit unit;
    unit.m_strName = TrimmedText(element.child("Name"));
    if (unit.m_strName.empty())
        return;
    for (const pugi::xml_node telephone : element.children("Telephone"))
    {
        if (std::string strNumber = TrimmedText(telephone); !strNumber.empty())
            unit.m_listNumber.push_back(std::move(strNumber));
    }
    m_model.MyAddUnitContact(unit, strUrl);
}

void CContactRemoteUnitParser::ReadPageKey(pugi::xml_node element, const std::string& strUrl)
{
    const auto key = ReadLink<ContactRemotePageKey>(element, "Item");
    CONTACTS_INFO("url = %s,name =%s\n", LOGGED_URL(key.m_strUrl), key.m_strName.c_str());
    if (!key.m_strName.empty())
        m_model.MyAddPageKeyContact(key, StatusOfLink(key.m_strUrl, FILE_STATUS_LOADED), strUrl);
}

bool CContactRemoteMixedParser::Parse(const std::string& strPath, const std::string& strUrl, pugi::xml_node root)
{
    for (const pugi::xml_node element : root.children("Menu"))
    {
        if (!ReadGroup(element, strPath, strUrl))
            return false;
    }
    return true;
}

bool CContactRemoteMixedParser::ReadGroup(pugi::xml_node element, const std::string& strPath, const std::string& strUrl)
{
    const pugi::xml_attribute name = element.attribute("Name");
    if (name && *name.value() == '\0')
        return true;

    // Finding a free name and taking it is one step, or two pages that are read at once could share a group.
    std::optional<std::string> group;
    if (!m_model.MyFillPage(strPath, strUrl, [&] { group = AddGroup(name.value(), strUrl); }))
        return false;
    if (!group)
        return true;
    const std::string& strGroup = *group;
    for (const pugi::xml_node unit : element.children("Unit"))
    {
        if (!m_model.MyFillPage(strPath, strUrl, [&] { m_model.MyAddUnitContact(ReadBookUnit(unit), strGroup); }))
            return false;
    }
    return m_model.MyFillPage(strPath, strUrl, [&] { m_model.MySortChildrenByUrl(strGroup); });
}

/// Nothing when the book has no room for the group.
std::optional<std::string> CContactRemoteMixedParser::AddGroup(const std::string& strName, const std::string& strUrl)
{
    ContactRemoteMenu group;
    group.m_strName = strName;
    if (const int nTimes = strName.empty() ? 0 : m_model.MyFindMixedUrlTimes(strName); nTimes != 0)
        group.m_strName += CommonAPI_FormatString("(%d)", nTimes);
    group.m_strUrl = group.m_strName;
    if (m_model.MyAddMenuContact(group, FILE_STATUS_LOADED, strUrl) != 0)
        return std::nullopt;
    return group.m_strUrl;
}

bool CContactRemoteParserDelegator::SelectByRoot(pugi::xml_node root)
{
    if (NameOf(root).ends_with("IPPhoneMenu"))
        ToMenuParser();
    else if (NameOf(root).ends_with("IPPhoneDirectory"))
        ToUnitParser();
    else if (NameOf(root).ends_with("IPPhoneBook"))
        ToMixedParser();
    else
        return false;
    return true;
}

bool CContactRemoteParserDelegator::Parse(const std::string& strPath, const std::string& strUrl, pugi::xml_node root)
{
    return root && m_pParser->Parse(strPath, strUrl, root);
}

pugi::xml_node FindRootNodeByMask(const pugi::xml_document& document, const std::string& strMask)
{
    return document.find_child([&](pugi::xml_node node) { return NameOf(node).ends_with(strMask); });
}

} // namespace NS_DIRECTORY
