#pragma once

// The settings of one line's hosted services.

#include <string>
#include <vector>

struct SRemoteOffice
{
    bool bActive = false;
    std::string strNumber{};
};

struct SSimRingLocation
{
    bool bAnswerConfirmationRequired = false;
    std::string strAddress{};
};

struct SSimultaneousRing
{
    bool bActive = false;
    bool bDoNotRingIfOnCall = true;
    std::vector<SSimRingLocation> vecLocations{};
};

enum PHONES_TO_RING : int
{
    PHONES_TO_RING_FIXED = 0,
    PHONES_TO_RING_MOBILE = 1,
    PHONES_TO_RING_BOTH = 2,
};

struct SMobility
{
    bool bActive = false;
    int nPhonesToRing = PHONES_TO_RING_FIXED;
    std::string strMobileNumber{};
    bool bAlertClickToDialCalls = false;
    bool bAlertGroupPagingCalls = false;
    bool bDiversionInhibitor = false;
    bool bRequireAnswerConfirmation = false;
    bool bCallControl = false;
};

/// All texts are the server's own names.
struct SGroupNightForward
{
    std::string strMode{};
    std::string strHolidayName{};
    std::string strHolidayLevel{};
    std::string strBusinessHoursName{};
    std::string strBusinessHoursLevel{};
    std::string strSpare{}; ///< never filled
};

struct SCallForwardNotReachable
{
    bool bActive = false;
    std::string strNumber{};
};
