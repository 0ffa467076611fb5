#pragma once

// One search across the directories and the call log, as /config/data/super_search.xml lists them. GUI thread only.
//
// Ask on every change of the key and for every further page. Only the newest request is answered, with one or more
// NS_SS::CSuperSearchCBData: a page leaves as soon as its rows are known, waits at most 100 ms for LDAP, and is sent
// again when LDAP hits come later. A run that has no page yet hands the receiver the NS_SS::CSuperSearchAction itself.

#include <string>

struct CallLogSearchListData;

namespace NS_TA
{
class CTaskActionCallbackBase;
}

namespace NS_SS
{
class CSuperSearchAction;
class CSuperSearchCBData;
} // namespace NS_SS

/// Starts loading the remote phone books, so that the first search finds their entries.
bool SuperSearch_PreInit();

/// Whether the request was queued. A count of 0 asks for all hits. An empty key gives the numbers called most.
bool SuperSearch_SearchUnion(const std::string& strKey, int nFromIndex, int nCount,
                             NS_TA::CTaskActionCallbackBase* pReceiver);
/// From now on the receiver gets nothing, not even a page that is already on its way.
void SuperSearch_ResetCallBack(NS_TA::CTaskActionCallbackBase* pReceiver);
/// A key that repeats or extends the last one is answered from the hits at hand. This makes the next search afresh.
void SuperSearch_ResetKey();

/// Whether an empty key gives any numbers.
bool SuperSearch_IsRecentSearchOpen();
bool SuperSearch_SearchRecentOutCall(CallLogSearchListData* pPage);

/// Each new object has one reference, which the destroy function drops. Null is ignored.
NS_SS::CSuperSearchAction* SuperSearch_CreateSearchAction();
void SuperSearch_DestroySearchAction(NS_SS::CSuperSearchAction* pTask);
NS_SS::CSuperSearchCBData* SuperSearch_CreateSearchCBAction();
void SuperSearch_DestroySearchCBAction(NS_SS::CSuperSearchCBData* pRecord);
