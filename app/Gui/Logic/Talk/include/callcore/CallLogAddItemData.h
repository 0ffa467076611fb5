#pragma once

#include <callcore/CallTypes.h>

#include <string>

/// One call, as it is handed to the call log.
struct CallLogAddItemData
{
    CALL_TYPE eType = CALL_TYPE_UNKNOWN;
    int iStartTime = 0; ///< seconds of the phone's clock
    int iDuration = 0;  ///< seconds
    std::string strLocalUser;
    std::string strLocalServer;
    std::string strRemoteNumber;
    std::string strRemoteServer;
    std::string strRemoteName;
    std::string strForwardNumber;
    std::string strForwardServer;
    std::string strForwardName;

    void Reset() { *this = CallLogAddItemData(); }
};
