#pragma once

#include <callcore/CallOutParam.h>

#include <kva/Message.h>

#include <optional>
#include <string>

/// A call that the SIP stack asks the phone to place.
struct MakeCallRequest
{
    /// Reads PHONE_MSG_MAKE_CALL and picks the account. Nothing when a part of the text is over-long.
    static std::optional<MakeCallRequest> Read(const msgObject& msg);

    std::string strNumber;
    std::string strName;
    int iAccountID = DEFAULT_ACCOUNT_ID;
    CallOut_Param param;
    bool bFillOnly = false; ///< the number is to be shown, not called
};
