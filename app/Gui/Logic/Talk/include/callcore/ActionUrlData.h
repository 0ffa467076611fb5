#pragma once

#include <string>

/// The values that an action URL's variables stand for.
struct ActionUrlData
{
    std::string strActiveUrl;     ///< $active_url
    std::string strActiveUser;    ///< $active_user
    std::string strActiveHost;    ///< $active_host
    std::string strLocal;         ///< $local
    std::string strDisplayLocal;  ///< $display_local
    std::string strRemote;        ///< $remote
    std::string strDisplayRemote; ///< $display_remote
    std::string strCallID;        ///< $call_id
    std::string strDuration;      ///< $duration, in seconds
    std::string strCallDirection; ///< $callDirection: "in" or "out"
    std::string strCallNumber;    ///< $callNumber

    // Filled for the forward events. No variable names them.
    std::string strForwardAccount;
    std::string strForwardTarget;
    std::string strForwardTime; ///< In seconds, for no-answer forward.

    void Reset() { *this = ActionUrlData(); }
};
