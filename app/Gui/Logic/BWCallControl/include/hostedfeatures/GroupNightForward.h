#pragma once

#include <hostedfeatures/CallControlApi.h>
#include <hostedfeatures/LineRecords.h>
#include <hostedrequests/XSIRequest.h>

/// The forwarding of a group's calls outside business hours. Outcomes come as GNF_NOTIFY_*. GUI thread only.
class CGroupNightForwardManager
{
public:
    static CGroupNightForwardManager& GetInstance();

    bool QueryGroupNightForward(int nLineID);
    /// The request goes out with an empty body, whatever the values, and only its failure is notified. False for line
    /// -1.
    bool SetGroupNightForward(const SGroupNightForward& values, int nLineID);
    /// Line -1 stands for the one last queried or asked for; false when there is none.
    bool GetGroupNightForwardInfo(SGroupNightForward& values, int nLineID) { return m_values.Get(values, nLineID); }
    void SaveGroupNightForwardInfo(const SGroupNightForward& values, int nLineID) { m_values.Save(values, nLineID); }
    void CancelRequest();

private:
    CGroupNightForwardManager() = default;

    static bool ExecCmd(EActionMethod eMethod, int nLineID, const SGroupNightForward& values = {});

    CLineRecords<SGroupNightForward> m_values;
};
