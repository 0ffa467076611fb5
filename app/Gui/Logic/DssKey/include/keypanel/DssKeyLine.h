#pragma once

#include <keypanel/DssKeyBindSession.h>
#include <lines/LineState.h>

/// Stands for an account: shows its state, and the call that runs on it.
class CDssKeyLine : public CDssKeyBindSession
{
public:
    CDssKeyLine() : CDssKeyBindSession(DT_LINE) {}

    std::string GetCallOutNumber() override;

    int GetRealBindAccount() const { return m_iRealLineId; }
    void UpdateLineStatus(LINE_STATE eState);
    /// What the shared line shows on this key.
    void SetLightStatus(BLF_STATUS_CODE eStatus, bool bOn);

private:
    int m_iRealLineId = -1;
};
