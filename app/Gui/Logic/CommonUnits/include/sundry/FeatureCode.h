#pragma once

// Feature access codes: a feature is switched on the server by calling a code such as *72. GUI thread only.

#include <sundry/CodeInfo.h>

#include <bitset>
#include <string>

enum CODE_SEND_TYPE : int
{
    CODE_SEND_FORWARD = 1,
    CODE_SEND_DND = 2,
    CODE_SEND_ANONYMOUS = 3,
};

/// Places the code calls; the server ends them. Account id -1 is the default account.
class CFeatureCode
{
public:
    static CFeatureCode* GetInstance();

    /// False if the code is empty, the account is not usable or its SIP client cannot be reached.
    bool SendCodeToServer(int nAccountId, const std::string& strCode);

    /// Each sends its code if pending. After a failure the code stays pending.
    bool SendOnCode(int nAccountId, CCodeInfo& info);
    bool SendOffCode(int nAccountId, CCodeInfo& info);
    bool SendForwardOnCode(int nAccountId, CCodeInfo& info, const std::string& strTarget);

    /// True once per CODE_SEND_TYPE and line, so that a feature can skip its code at the first registration.
    /// Line -1 uses up every line's turn, and is true if any was left.
    bool IsSkipCodeSend(int nSendType, int nLineId);

private:
    static constexpr int LINE_COUNT = 6;

    CFeatureCode() = default;

    std::bitset<LINE_COUNT> m_lineSeen[CODE_SEND_ANONYMOUS];
};

/// A random call id for a code call.
int GetRandNumber();
