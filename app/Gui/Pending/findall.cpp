#include <findall/SuperSearchApi.h>

bool SuperSearch_PreInit()
{
    return false;
}
