#include <phonesupport/ActionUrlRecord.h>

SPY_ON(bool, ActionUR_SendUrlAndData, (int nEvent, const ActionUrlData& data), (nEvent, data))
