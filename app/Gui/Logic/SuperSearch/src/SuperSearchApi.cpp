/*
 * Puts plain functions in front of the controller, the call log and the configuration, so that
 * callers need none of the classes behind them. Searches and resets go to the one controller,
 * which its first use creates. The create and destroy pairs manage reference-counted objects.
 */
#include <findall/SuperSearchApi.h>

#include "SuperSearchController.h"

#include <findall/SuperSearchCBData.h>
#include <history/CallLogApi.h>
#include <paramdb/ConfigParser.h>

using NS_SS::CSuperSearchController;

bool SuperSearch_PreInit()
{
    return CSuperSearchController::GetInstance()->PreInit();
}

bool SuperSearch_SearchUnion(const std::string& strKey, int nFromIndex, int nCount,
                             NS_TA::CTaskActionCallbackBase* pReceiver)
{
    return CSuperSearchController::GetInstance()->SearchUnion(strKey, nFromIndex, nCount, pReceiver);
}

void SuperSearch_ResetCallBack(NS_TA::CTaskActionCallbackBase* pReceiver)
{
    CSuperSearchController::GetInstance()->ResetCallback(pReceiver);
}

void SuperSearch_ResetKey()
{
    CSuperSearchController::GetInstance()->ResetKey();
}

bool SuperSearch_IsRecentSearchOpen()
{
    // Only the value 1 switches the list on; any other number counts as off.
    return configParser_GetConfigInt(cfg::FeaturesRecentCallEnable) == 1;
}

bool SuperSearch_SearchRecentOutCall(CallLogSearchListData* pPage)
{
    return CallLog_SearchRecentOutCall(pPage);
}

NS_SS::CSuperSearchAction* SuperSearch_CreateSearchAction()
{
    auto* pTask = new NS_SS::CSuperSearchAction;
    NS_TA::CTaskAction& counted = *pTask;
    counted.AddRef();
    counted.SetCreatFlag(true);
    return pTask;
}

void SuperSearch_DestroySearchAction(NS_SS::CSuperSearchAction* pTask)
{
    // Drops one reference rather than deleting, so the task lives on while something else still
    // holds it.
    if (NS_TA::CTaskAction* pCounted = pTask)
        pCounted->Release();
}

NS_SS::CSuperSearchCBData* SuperSearch_CreateSearchCBAction()
{
    return NS_TA::CreateObject<NS_SS::CSuperSearchCBData>();
}

void SuperSearch_DestroySearchCBAction(NS_SS::CSuperSearchCBData* pRecord)
{
    if (pRecord != nullptr)
        pRecord->Release();
}
