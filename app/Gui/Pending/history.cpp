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
