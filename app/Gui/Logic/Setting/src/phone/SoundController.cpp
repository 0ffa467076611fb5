#include <prefs/SoundController.h>

#include "Page.h"

#include <audiopath/Voice.h>

namespace NS_SETTING
{

class CSoundModel
{
public:
    bool IsKeypressOn() const { return IsSwitchOn(cfg::VolumeButtonSoundOn); }
    void SetKeypressSound(bool bOn) { configParser_SetConfigInt(cfg::VolumeButtonSoundOn, bOn); }
    std::string GetCurrentRingPath() const { return configParser_GetConfigString(cfg::CurrentRing); }
    void SetCurrentRingPath(const std::string& strPath) { configParser_SetConfigString(cfg::CurrentRing, strPath); }
};

bool CSoundController::GetVolumeData(VolumeData* pData) const
{
    if (!CanFill(pData))
        return false;

    pData->m_iVolume = voice_GetVolume(VOLUME_BY_CHANNEL);
    return true;
}

void CSoundController::SetVolumeData(const VolumeData& data)
{
    voice_SetVolume(data.m_iVolume, VOLUME_BY_CHANNEL, false);
}

bool CSoundController::GetGeneralData(SoundGeneralData* pData) const
{
    if (!CanFill(pData))
        return false;

    pData->m_bKeypressSound = m_pModel->IsKeypressOn();
    return true;
}

void CSoundController::SetGeneralData(const SoundGeneralData& data)
{
    if (m_pModel)
        m_pModel->SetKeypressSound(data.m_bKeypressSound);
}

bool CSoundController::GetRingFileList(RingFileListData* pList) const
{
    return CommonUnits_GetRingFileList(pList);
}

std::string CSoundController::GetDefaultRingPath() const
{
    return CommonUnits_GetDefaultRingPath();
}

std::string CSoundController::GetCurrentRingPath() const
{
    return m_pModel ? m_pModel->GetCurrentRingPath() : "";
}

void CSoundController::SetCurrentRingPath(const std::string& strPath)
{
    if (m_pModel)
        m_pModel->SetCurrentRingPath(strPath);
}

void CSoundController::PlayRing(const std::string& strPath)
{
    voice_PlayRing(strPath);
}

void CSoundController::StopRing()
{
    voice_StopRingInMenu();
}

int CSoundController::RemoveStringByPath(const std::string& strPath)
{
    return CommonUnits_RemoveRing(strPath);
}

template class CPageController<CSoundController, CSoundModel>;

} // namespace NS_SETTING
