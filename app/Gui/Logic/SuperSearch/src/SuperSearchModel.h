#pragma once

#include <list>
#include <string>

namespace NS_SS
{

struct SuperSearchCfgItemData
{
    std::string strIdName;
    std::string strDisplayName;
};

struct SuperSearchCfgListData
{
    std::list<SuperSearchCfgItemData> listItem;
};

/// Which sources the combined search asks, and in which order. GUI thread only.
class CSuperSearchModel
{
public:
    CSuperSearchModel() { ReloadConfigure(); }

    /// False, leaving no source, when the file is missing, damaged or lists none.
    bool ReloadConfigure();
    /// Appends in search order.
    bool GetEnableCfgList(SuperSearchCfgListData* pList) const;

private:
    struct ConfigureItem
    {
        SuperSearchCfgItemData source;
        int nPriority;
        bool bEnable;

        static bool Compare(const ConfigureItem& first, const ConfigureItem& second)
        {
            return first.nPriority < second.nPriority;
        }
    };

    std::list<ConfigureItem> m_listConfigure;
};

} // namespace NS_SS
