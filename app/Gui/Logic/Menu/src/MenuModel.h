#pragma once

#include "OwnedItemList.h"

#include <map>
#include <memory>

namespace NS_MENU
{

/// The menu definition files, read once at construction. A file that cannot be read is a menu without items.
class CMenuModel
{
public:
    CMenuModel() { MyInit(); }
    ~CMenuModel() { MyFinal(); }

    /// Null when there is no such file.
    MenuItemList* GetMenuListByXmlFileName(const std::string& strFileName) const;
    /// The position in the first file, by name, that has the action; -1 when none has.
    int GetIndexByClickAction(const std::string& strAction) const;
    int GetIndexByPageEnum(int nPage) const;
    std::string GetPriviledgeByClickAction(const std::string& strAction) const;
    std::string GetTitleByClickAction(const std::string& strAction) const;

    bool MyExist(const std::string& strFileName, const std::string& strIdName) const;
    /// False for an unknown file, and for an id that is empty or taken.
    bool MyInsert(const std::string& strFileName, MenuItemData item);
    /// True for every known file, whether or not it had the item.
    bool MyRemove(const std::string& strFileName, const std::string& strIdName);

private:
    void MyInit();
    void MyFinal();
    bool MyInitEnumMap();
    bool MyLoadConfigure();
    bool MyLoadXmlFile(const std::string& strFileName);
    COwnedItemList* FindFile(const std::string& strFileName) const;

    std::map<std::string, std::unique_ptr<COwnedItemList>> m_mapMenuFile;
    std::map<int, std::string> m_mapPageEnum;
    std::map<std::string, std::string> m_mapPrivilege;
};

} // namespace NS_MENU
