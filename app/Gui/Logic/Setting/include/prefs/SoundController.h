#pragma once

#include <prefs/PageController.h>
#include <sundry/MediaLists.h>

struct VolumeData
{
    int m_iVolume = 0;
};

struct SoundGeneralData
{
    bool m_bKeypressSound = false;
};

namespace NS_SETTING
{

class CSoundModel;

class CSoundController : public CPageController<CSoundController, CSoundModel>
{
public:
    /// The volume of the channel in use, which is not saved.
    bool GetVolumeData(VolumeData* pData) const;
    void SetVolumeData(const VolumeData& data);
    bool GetGeneralData(SoundGeneralData* pData) const;
    void SetGeneralData(const SoundGeneralData& data);

    bool GetRingFileList(RingFileListData* pList) const;
    std::string GetDefaultRingPath() const;
    /// Just as it was stored, which may be a path, an alias or a bare name.
    std::string GetCurrentRingPath() const;
    void SetCurrentRingPath(const std::string& strPath);
    /// A preview.
    void PlayRing(const std::string& strPath);
    void StopRing();
    /// Deletes a ring file, and answers a MEDIA_REMOVE_RESULT.
    int RemoveStringByPath(const std::string& strPath);
};

extern template class CPageController<CSoundController, CSoundModel>;

} // namespace NS_SETTING
