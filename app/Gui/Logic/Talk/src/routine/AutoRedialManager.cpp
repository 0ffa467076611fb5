#include <callcore/AutoRedialManager.h>

#include <paramdb/ConfigParser.h>

CAutoRedialManager* GetAutoRedialManagerInstance()
{
    static CAutoRedialManager manager;
    return &manager;
}

void CAutoRedialManager::LoadConfig()
{
    m_iRemainTimes = configParser_GetConfigInt(cfg::AutoRedialTimes);
    m_iInterval = configParser_GetConfigInt(cfg::AutoRedialInterval);
}

bool CAutoRedialManager::BeAllowAutoRedial() const
{
    return configParser_GetConfigInt(cfg::AutoRedialSwitch) == 1;
}

void CAutoRedialManager::DescreaseTimers()
{
    if (m_iRemainTimes > 0)
        --m_iRemainTimes;
}

void CAutoRedialManager::StopAutoRedial(bool bForce)
{
    if (bForce || (BeAllowAutoRedial() && m_eStatus != AUTOREDIAL_COUNTING))
        m_eStatus = AUTOREDIAL_IDLE;
}

bool CAutoRedialManager::BeCountDownFinished()
{
    if (!BeAllowAutoRedial() || m_eStatus != AUTOREDIAL_COUNTING || m_iRemainTimes > 0)
        return false;

    m_eStatus = AUTOREDIAL_IDLE;
    return true;
}
