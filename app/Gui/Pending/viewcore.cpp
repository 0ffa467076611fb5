#include <viewcore/AfterInit.h>

bool g_bAfterInit = true;
