#include <misc/Paging.h>

bool CommonAPI_GetFromAndToIndex(int* pFrom, int* pTo, int nIndexFrom, int nCount, int nTotal)
{
    const bool bPageExists = nIndexFrom == 0 ? nTotal >= 0 : nIndexFrom > 0 && nIndexFrom < nTotal;
    if (pFrom == nullptr || pTo == nullptr || !bPageExists)
        return false;

    *pFrom = nIndexFrom;
    *pTo = nCount > 0 && nCount < nTotal - nIndexFrom ? nIndexFrom + nCount : nTotal;
    return true;
}
