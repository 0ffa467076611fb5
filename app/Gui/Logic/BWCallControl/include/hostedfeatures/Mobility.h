#pragma once

#include <hostedfeatures/CallControlApi.h>
#include <hostedfeatures/LineRecords.h>
#include <hostedrequests/XSIRequest.h>

/// Mobility lets a line's calls reach a mobile phone too. Outcomes come as MBLT_NOTIFY_*. GUI thread only.
class CMobilityManager
{
public:
    static CMobilityManager& GetInstance();

    bool QueryMobility(int nLineID);
    /// The kept settings stay as they are until the next query. False for line -1.
    bool SetMobility(const SMobility& settings, int nLineID);
    /// Line -1 stands for the one last queried or asked for; false when there is none.
    bool GetMobilityInfo(SMobility& settings, int nLineID) { return m_settings.Get(settings, nLineID); }
    void SaveMobilityInfo(const SMobility& settings, int nLineID) { m_settings.Save(settings, nLineID); }
    void CancelRequest();

private:
    CMobilityManager() = default;

    static bool ExecCmd(EActionMethod eMethod, int nLineID, const SMobility& settings = {});

    CLineRecords<SMobility> m_settings;
};
