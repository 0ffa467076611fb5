#pragma once

#include <history/CallLogModel.h>

namespace NS_CALLLOG
{

/// Adds the entries of call_data.xml to the model by the rules of insertion, none of them new. The model does this
/// once, as it is made. False when the file holds no log.
bool LoadCallLogFile(CCallLogModel& model);

} // namespace NS_CALLLOG
