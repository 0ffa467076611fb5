/*
 * Keeps the last known state of both services for each line. The query and set methods only start
 * a request; the getters return what the last published answer has left in the maps.
 */
#pragma once

#include "FeatureCmd.h"

#include <map>

/// Two on/off services of the same form: withholding the own number, and rejecting callers who withhold theirs.
class CCLIDManager
{
public:
    static CCLIDManager& GetInstance();

    bool QueryAnonymousCallState(int nLineID);
    bool SetAnonymousCallState(bool bOn, int nLineID);
    // A line with no stored state reads as false, the same as "off", and the lookup adds it to the
    // map.
    bool GetAnonymousCallState(int nLineID) { return m_mapBlocking[nLineID]; }
    void SaveAnonymousCallState(bool bOn, int nLineID) { m_mapBlocking[nLineID] = bOn; }

    bool QueryAnonymousCallRejectionState(int nLineID);
    bool SetAnonymousCallRejectionState(bool bOn, int nLineID);
    bool GetAnonymousCallRejectionState(int nLineID) { return m_mapRejection[nLineID]; }
    void SaveAnonymousCallRejectionState(bool bOn, int nLineID) { m_mapRejection[nLineID] = bOn; }

    void CancelRequest();

private:
    static bool ExecCmd(const FeatureService& service, EActionMethod eMethod, int nLineID, bool bOn = false);

    std::map<int, bool> m_mapBlocking;
    std::map<int, bool> m_mapRejection;
};
