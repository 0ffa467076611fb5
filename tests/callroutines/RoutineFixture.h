#pragma once

#include "../callcore/CallFixture.h"

#include <audiopath/Voice.h>

/// The call fixture with a few short forms. Tones, park requests and ring downloads are watched through Spy.
class RoutineFixture : public CallFixture
{
protected:
    static void Set(const char* pszKey, int iValue) { configParser_SetConfigInt(pszKey, iValue); }
    static void Set(const char* pszKey, const std::string& strValue) { configParser_SetConfigString(pszKey, strValue); }
    /// Masks the four digits that follow a leading 9.
    static void EnablePasswordDialling();

    /// The target of the newest request of that kind; empty when there was none.
    std::string LastTarget(unsigned uRequest);
    /// The file that the voice service was last told to ring; empty when it does not ring.
    std::string RingingFile();
    /// Succeeds when the request goes out exactly this many milliseconds from now.
    AssertionResult IsSentAfter(int iMilliseconds, unsigned uRequest);
    /// Leaves the phone idle and the records empty, for the next case of a table.
    void StartOver();
};
