#pragma once

#include <contacts/BroadSoftConfigItem.h>

namespace NS_CALLLOG
{

/// The call logs that the hosting server keeps. GUI thread only.
class CBSCallLogModel
{
public:
    static CBSCallLogModel* GetInstance();

    int GetTotalConfigurableItemCount() const;
    /// A source is configured when it has a name.
    bool IsItemConfigured(int nIndex) const;
    std::string GetConfiguredItemName(int nIndex) const;

    /// Null, and no effect, for an index out of range.
    BroadSoftConfigItem* GetConfigDataByIndex(int nIndex);
    void SetConfigDataByIndex(int nIndex, const BroadSoftConfigItem& item);
};

} // namespace NS_CALLLOG
