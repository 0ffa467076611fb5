#pragma once

#include <prefs/PageController.h>

struct IPCameraData
{
    std::string m_strIdName; ///< The entry's key, such as "IPCamera0". Storing an empty one keeps the old.
    int m_iDeviceModel = -1;
    std::string m_strDisplayName;
    std::string m_strPhoneNumber;
    int m_iAccount = 0;
    std::string m_strAccessPin; ///< Never log it.
    bool m_bFullScreen = false;
    bool m_bNotSendVideo = false;
    bool m_bNotSendAudio = false;

    void Reset() { *this = {}; }
};

namespace NS_SETTING
{

class CIPCameraModel;

/// Edits the cameras that ipcameradata.xml holds, and never adds one. "setting_1" in a click action names "IPCamera0".
class CIPCameraController : public CPageController<CIPCameraController, CIPCameraModel>
{
public:
    bool GetIPCameraDataByClickAction(IPCameraData* pData, const std::string& strClickAction) const;
    /// Saves the file. After a failure the next change, or the release of the controller, tries again.
    void SetIPCameraDataByClickAction(const IPCameraData& data, const std::string& strClickAction);
};

extern template class CPageController<CIPCameraController, CIPCameraModel>;

} // namespace NS_SETTING
