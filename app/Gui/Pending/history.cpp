#include <history/BSCallLogModel.h>

NS_CALLLOG::CBSCallLogModel* NS_CALLLOG::CBSCallLogModel::GetInstance()
{
    static CBSCallLogModel s_instance;
    return &s_instance;
}

BroadSoftConfigItem* NS_CALLLOG::CBSCallLogModel::GetConfigDataByIndex(int)
{
    return nullptr;
}

void NS_CALLLOG::CBSCallLogModel::SetConfigDataByIndex(int, const BroadSoftConfigItem&) {}

int NS_CALLLOG::CBSCallLogModel::GetTotalConfigurableItemCount() const
{
    return 0;
}

bool NS_CALLLOG::CBSCallLogModel::IsItemConfigured(int) const
{
    return false;
}

std::string NS_CALLLOG::CBSCallLogModel::GetConfiguredItemName(int) const
{
    return {};
}

bool CallLog_IsBroadSoftCallLogConfigured()
{
    return false;
}

bool CallLog_IsOtherLocalCallLogConfigured()
{
    return false;
}

std::string CallLog_GetBSCallLogDisplayName()
{
    return {};
}
