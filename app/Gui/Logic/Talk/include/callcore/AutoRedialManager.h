#pragma once

#include <callcore/RoutineData.h>

/// The progress of a series of automatic redials, which outlasts the routines of its attempts.
///
/// idle -> asking when a call fails; asking -> counting when the user agrees; back to idle when the user declines,
/// the last attempt fails, or any other call starts or talks.
class CAutoRedialManager
{
public:
    CAutoRedialManager() { LoadConfig(); }

    void Init() { LoadConfig(); }
    /// Starts the count of attempts afresh.
    void LoadConfig();
    bool BeAllowAutoRedial() const;

    AUTOREDIAL_STATUS GetStatus() const { return m_eStatus; }
    void SetStatus(AUTOREDIAL_STATUS eStatus) { m_eStatus = eStatus; }
    int GetRedialInterval() const { return m_iInterval; }
    int GetRemainRedialTimes() const { return m_iRemainTimes; }
    void DescreaseTimers();

    /// Without `bForce` a countdown is left running.
    void StopAutoRedial(bool bForce);
    /// True, ending the series, when it has no attempt left.
    bool BeCountDownFinished();

private:
    AUTOREDIAL_STATUS m_eStatus = AUTOREDIAL_IDLE;
    int m_iRemainTimes = 0;
    int m_iInterval = 0;
};

CAutoRedialManager* GetAutoRedialManagerInstance();
