// Calls as the local and the hosted call log hand them to the screens. All are plain values.
#pragma once

#include <callcore/CallTypes.h>
#include <misc/PagedList.h>

#include <string>

/// The lists of the local log. Click actions name one by its value plus 1.
enum CALL_LOG_LIST : int
{
    CALL_LOG_ALL = 0,
    CALL_LOG_MISSED = 1,
    CALL_LOG_DIALED = 2,
    CALL_LOG_RECEIVED = 3,
    CALL_LOG_FORWARDED = 4,
};

inline constexpr char CALL_LOG_ACTION_PATTERN[] = "call_log_x";

inline std::string CallLogListAction(CALL_LOG_LIST eList)
{
    return "OpenSubPage(call_log_" + std::to_string(eList + 1) + ")";
}

/// One line of a list.
struct CallLogSimpleData
{
    std::string m_strName{}; ///< the number, for a party without a name
    int m_nStartTime = 0;
    std::string m_strNumber{};
    CALL_TYPE m_eType = CALL_TYPE_UNKNOWN;

    void Reset() { *this = {}; }
};

struct CallLogSimpleListData : PagedList<CallLogSimpleData>
{
};

struct CallLogDetailData
{
    std::string m_strDisplayName{};
    std::string m_strNumber{};
    std::string m_strRemoteServer{};
    std::string m_strLocalSIPName{};
    std::string m_strLocalServer{};
    std::string m_strTime{}; ///< hosted log only
    int m_nStartTime = 0;
    std::string m_strDuration{};    ///< "01:02:05"
    std::string m_strCountryCode{}; ///< hosted log only
    std::string m_strPhoto{};
    CALL_TYPE m_eType = CALL_TYPE_UNKNOWN;

    void Reset() { *this = {}; }
};

/// The unseen missed calls of one caller. The number is that of the newest.
struct MissedCallData
{
    std::string m_strName{};
    std::string m_strNumber{};
    int m_nCount = 0;

    void Reset() { *this = {}; }
};

struct MissedNotifyListData
{
    std::list<MissedCallData> m_listData;
};

/// The unseen forwarded calls of one caller. Number and target are those of the newest.
struct ForwardedCallData
{
    std::string m_strName{};
    std::string m_strForwardTo{}; ///< the target's name, or else its number
    std::string m_strNumber{};
    int m_nCount = 0;

    void Reset() { *this = {}; }
};

struct ForwardedNotifyList
{
    std::list<ForwardedCallData> m_listData;
};

/// The numbers of a local contact, and the name that they go by from now on: empty when nobody has them any more.
struct CallLogUpdateData
{
    std::string m_strOfficeNumber{};
    std::string m_strMobileNumber{};
    std::string m_strOtherNumber{};
    std::string m_strDisplayName{};

    void Reset() { *this = {}; }
};
