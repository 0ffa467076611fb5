#pragma once

// The settings of one line's hosted services.

#include <cstddef>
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

/// The locations that a line keeps from the server's answer: ten times what the service offers a user, and few enough
/// for a list screen and for the request that writes them back.
inline constexpr size_t MAX_SIM_RING_LOCATIONS = 100;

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
