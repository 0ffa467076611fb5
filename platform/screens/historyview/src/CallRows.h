// How a call looks on the pages of either call log.
#pragma once

#include <baseview/ListPage.h>
#include <history/CallLogData.h>

/// Its `nId` is the start time, and its `strId` the number.
ListRow RowOfCall(const CallLogSimpleData& call);

/// Calls the number, or tells the user that it cannot.
void CallBack(const std::string& strNumber, const std::string& strName);

/// Shows what is known of a call, with a key to call back.
void OpenCallDetail(const CallLogDetailData& call);
