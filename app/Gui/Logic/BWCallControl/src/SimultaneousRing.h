#pragma once

#include <hostedfeatures/FeatureRecords.h>
#include <hostedfeatures/LineRecords.h>
#include <hostedrequests/XSIRequest.h>

class CSimultaneousRingManager
{
public:
    static CSimultaneousRingManager& GetInstance();

    bool QuerySimultaneousRing(int nLineID);
    bool SetSimultaneousRing(const SSimultaneousRing& settings, int nLineID);
    bool GetSimultaneousRingInfo(SSimultaneousRing& settings, int nLineID) { return m_settings.Get(settings, nLineID); }
    void SaveSimultaneousRingInfo(const SSimultaneousRing& settings, int nLineID)
    {
        m_settings.Save(settings, nLineID);
    }
    bool CheckNumberExit(const char* pszNumber);
    void CancelRequest();

private:
    static bool ExecCmd(EActionMethod eMethod, int nLineID, const SSimultaneousRing& settings = {});

    CLineRecords<SSimultaneousRing> m_settings;
};
