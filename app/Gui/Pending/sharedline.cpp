#include <sharedline/SharedLineApi.h>

void bsSCA_Init() {}

int bsSCA_GetFirstFreeIndex(int)
{
    return 0;
}

bool bsSCA_GetLineIndexCallInfo(int, int, chString&, chString&)
{
    return false;
}

bool bsSCA_BeNeedToSeizeLine(int, int)
{
    return true;
}

void bsSCA_SeizeLine(void*, bool) {}

int bsSCA_GetFirstIndexByStatus(BLF_STATUS_CODE, int)
{
    return 0;
}

void bsSCA_UpdateLightInfo(int) {}

bool bsSCA_ShowSCAStatus(int)
{
    return false;
}
