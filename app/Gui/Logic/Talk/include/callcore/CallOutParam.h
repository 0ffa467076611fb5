#pragma once

#include <callcore/CallTypes.h>

#include <string>

inline constexpr int NO_BLF_INDEX = -1;

/// The options of one outgoing call. Start from the defaults and set what differs.
struct CallOut_Param
{
    int iBLFIndex = NO_BLF_INDEX; ///< the BLF key that the call is placed from
    bool bIntercom = false;
    std::string strLocalNumber; ///< the number to present instead of the account's
    bool bFormatNumber = true;  ///< apply the dial plan and the area code
    TALK_CALLOUT_TYPE eCalloutType = TALK_CALLOUT_UNCHANGED;
    std::string strCode;    ///< a call-center code that travels with the INVITE
    std::string strPreDTMF; ///< digits to send once the call is answered
};

/// A call that waits for its shared line to be seized.
struct BLAConnect_Param
{
    std::string strNumber;
    std::string strName;
    CallOut_Param tCallOutParam;
};
