#pragma once

#include <callcore/CallTypes.h>
#include <callcore/TalkAction.h>

#include <cstdint>
#include <string>

/// What the call screens are to show for one session.
struct DataLogic2UI
{
    int iSessionID = NO_SESSION_ID; ///< NO_SESSION_ID: show no call screen
    std::string strUIName;          ///< the dialog's class name
    UPDATE_REASON eReason = UPDATE_NORMAL;
    bool bRingInVideoConf = false;
    /// The record of the session's state (DataDial, DataRing, DataLocalConf ...). It stays with the call logic and
    /// is good until the current message has been handled.
    void* pData = nullptr;
};

/// An action of a call screen, a programmable key or a remote request.
struct DataUI2Logic
{
    TALK_ACTION_TYPE eAction = TALK_ACTION_NONE;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    void* pData = nullptr;
};

/// Why a local conference cannot be set up.
enum CONFERENCE_ERROR : int
{
    CONF_ERROR_NONE = -1,
    CONF_ERROR_CODECS_DIFFER = 0,
    CONF_ERROR_G722 = 1,
    CONF_ERROR_SRTP = 2,
};

/// A notice for the call screens.
struct Error_Info
{
    int iErrorCode = CONF_ERROR_NONE;
    std::string strErrorInfo; ///< in GB2312; empty for an error that the screens describe themselves
};
