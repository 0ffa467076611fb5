#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// Another telephone at which the hosted server reaches the user. The list of locations gives only the URI, number,
/// description and `bActive`; the rest takes a request for the details.
struct SAYWLocation
{
    void clear() { *this = {}; }
    bool operator==(const std::string& strNumber) const { return strPhoneNumber == strNumber; }

    std::string strLocationUri{};
    std::string strPhoneNumber{}; ///< identifies the location
    std::string strCountryCode{}; ///< never read from the server
    std::string strDescription{};
    std::string strOutboundAlternateNumber{};
    bool bActive = false;
    bool bUseDiversionInhibitor = false;
    bool bAnswerConfirmationRequired = false;
    bool bCallControl = false;
};

/// The locations that the phone keeps from the server's list: many times what a user has, and few enough that deleting
/// them all, one request every 20 ms on the GUI thread, holds it for two seconds.
inline constexpr size_t MAX_ANYWHERE_LOCATIONS = 100;

/// All of a user's locations, in the server's order, up to MAX_ANYWHERE_LOCATIONS.
struct SAYWLocationArray
{
    void clear() { *this = {}; }
    size_t size() const { return m_locatArr.size(); }
    auto begin() { return m_locatArr.begin(); }
    auto end() { return m_locatArr.end(); }
    auto begin() const { return m_locatArr.begin(); }
    auto end() const { return m_locatArr.end(); }

    bool m_bAlertAllForClickToDial = false;
    std::vector<SAYWLocation> m_locatArr{};
};
