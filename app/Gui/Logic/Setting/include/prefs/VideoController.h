#pragma once

#include <prefs/PageController.h>

#include <list>

/// Notifications with the stored value in lParam.
inline constexpr unsigned SETTING_NOTIFY_TV_OUTPUT = 1416;
inline constexpr unsigned SETTING_NOTIFY_TV_FORMAT = 1417;

struct VideoLineData
{
    int m_iCallMode = 0; ///< A CALL_AV_TYPE.
    int m_iVideoFormat = 0;
    int m_iBandwidth = 0;
    int m_iFrameRate = 0;
    bool m_bLocalVideo = false;
};

/// A stored 0 is read as this, but every value is stored as it comes.
inline constexpr int TV_VALUE_FOR_ZERO = 2;

struct VideoTVData
{
    int m_iTvOutputType = 0;
    int m_iTvFormat = 0;
};

struct UsbFileListData
{
    std::list<std::string> m_listData;
};

struct SdFileListData
{
    std::list<std::string> m_listData;
};

namespace NS_SETTING
{

class CVideoModel;

/// Each account's video settings, where "line_1" in a click action names account 0, and the TV output.
class CVideoController : public CPageController<CVideoController, CVideoModel>
{
public:
    bool GetVideoData(VideoLineData* pData, int nAccountId) const;
    void SetVideoData(int nAccountId, const VideoLineData& data);
    bool GetVideoDataByClickAction(VideoLineData* pData, const std::string& strClickAction) const;
    void SetVideoDataByClickAction(const std::string& strClickAction, const VideoLineData& data);

    /// A stored value above 1 reads as output type 0, and leaves the record's format as it was.
    bool GetTvData(VideoTVData* pData) const;
    void SetTvData(const VideoTVData& data);
};

/// This model has neither a USB port nor a card slot: both lists stay empty.
class CResourceController : public CPageController<CResourceController>
{
public:
    bool GetUsbFileListData(UsbFileListData*) const { return true; }
    bool GetSdFileListData(SdFileListData*) const { return true; }
};

extern template class CPageController<CVideoController, CVideoModel>;
extern template class CPageController<CResourceController>;

} // namespace NS_SETTING
