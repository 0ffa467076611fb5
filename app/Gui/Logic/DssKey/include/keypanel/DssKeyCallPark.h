#pragma once

#include <keypanel/DssKeyBindSession.h>

class CSingleSession;

/// Parks a call on an orbit, which is the key's value, shows whether the orbit is taken, and fetches the call back.
class CDssKeyCallPark : public CDssKeyBindSession
{
public:
    CDssKeyCallPark() : CDssKeyBindSession(DT_CALL_PARK, "Call Park") {}

    bool OnKeyPress() override;
    void UpdateRemoteStatus(uint8_t uStatus) override;
    bool IsStatusCtrlByRemote() const override { return true; }
    std::string GetCallOutNumber() override { return m_strValue; }

    /// Shows the stored status on the lamp and the screens.
    void ForceUpdate();
    /// Holds the call being talked on, if there is one, and is then false.
    bool ParkInTalking();

    int GetRemoteStatus() const { return m_cRemoteStatus & ~REMOTE_PICKUP_MARK; }
    int GetPickupStatus() const { return m_cRemoteStatus & REMOTE_PICKUP_MARK; }
    bool HavingParkCall() const { return m_cRemoteStatus == (CN_BLF_STATUS_TALKING | REMOTE_PICKUP_MARK); }

private:
    void FillDisplayData(DssKeyLogicData& data) override;

    Dsskey_Status GetScreenStatus() const;
    bool IsOrbitTaken() const;
    bool IsCallParkUsable();
    bool CanFetchPark();
    bool FetchPark();
    void SetCallPark();
    static void BlindTransferForCallpark(CSingleSession* pSession, std::string strOrbit);

    uint8_t m_cRemoteStatus = CN_BLF_STATUS_UNKOWN;
};
