#include <eventhooks/ActionUR.h>

bool ActionUr_Init()
{
    return false;
}

void ActionUr_Final() {}

bool ActionUR_SendUrl(int)
{
    return false;
}

bool ActionUR_SendUrlAndData(int, const ActionUrlData&)
{
    return false;
}
