#pragma once

#include <string>

/// An intercom unit at a door. It calls like any SIP caller and opens the door on a PIN sent as DTMF.
struct DoorPhoneData
{
    std::string strIdName{};
    int nDeviceModel = -1;
    std::string strDisplayName{};
    std::string strPhoneNumber{};
    std::string strUnlockPin{};
    bool bFullScreen = false;
    bool bSendAudio = false;
    bool bSendVideo = false;

    void Reset() { *this = {}; }
};
