#include <prefs/VideoController.h>

#include "Page.h"

#include <misc/ClickAction.h>

namespace NS_SETTING
{

class CVideoModel
{
public:
    int GetPreferredCallTypeById(int nId) const { return configParser_GetAccountInt(cfg::AccountCallMode, nId); }
    int GetVideoFormatById(int nId) const { return configParser_GetAccountInt(cfg::AccountVideoFormat, nId); }
    int GetBandwidthById(int nId) const { return configParser_GetAccountInt(cfg::AccountBandwidth, nId); }
    int GetFrameRateById(int nId) const { return configParser_GetAccountInt(cfg::AccountFrameRate, nId); }
    bool IsLocalVideoOpenById(int nId) const { return IsAccountSwitchOn(cfg::AccountActiveCamera, nId); }

    void SetPreferredCallTypeById(int nId, int nType) { configParser_SetAccountInt(cfg::AccountCallMode, nId, nType); }
    void SetVideoFormatById(int nId, int nFormat) { configParser_SetAccountInt(cfg::AccountVideoFormat, nId, nFormat); }
    void SetBandWidthById(int nId, int nRate) { configParser_SetAccountInt(cfg::AccountBandwidth, nId, nRate); }
    void SetFrameRateById(int nId, int nRate) { configParser_SetAccountInt(cfg::AccountFrameRate, nId, nRate); }
    void SetLocalVideoStatusById(int nId, bool bOn) { configParser_SetAccountInt(cfg::AccountActiveCamera, nId, bOn); }

    void SetTvOutputType(int nType) { StoreAndNotify(cfg::AccountTvOutputSwitch, nType, SETTING_NOTIFY_TV_OUTPUT); }
    void SetTvFormat(int nFormat) { StoreAndNotify(cfg::AccountTvOutputFormat, nFormat, SETTING_NOTIFY_TV_FORMAT); }

    bool GetTvData(VideoTVData* pData) const
    {
        pData->m_iTvOutputType = ReadTvValue(cfg::AccountTvOutputSwitch, 0);
        pData->m_iTvFormat = ReadTvValue(cfg::AccountTvOutputFormat, pData->m_iTvFormat);
        return true;
    }

private:
    static int ReadTvValue(const char* pszKey, int nWhenUnreadable)
    {
        const int nStored = StrictCheck(configParser_GetConfigInt(pszKey));
        if (nStored == SWITCH_UNREADABLE)
            return nWhenUnreadable;
        return nStored == 0 ? TV_VALUE_FOR_ZERO : nStored;
    }
};

bool CVideoController::GetVideoData(VideoLineData* pData, int nAccountId) const
{
    if (!CanFill(pData))
        return false;

    pData->m_iCallMode = m_pModel->GetPreferredCallTypeById(nAccountId);
    pData->m_iVideoFormat = m_pModel->GetVideoFormatById(nAccountId);
    pData->m_iBandwidth = m_pModel->GetBandwidthById(nAccountId);
    pData->m_iFrameRate = m_pModel->GetFrameRateById(nAccountId);
    pData->m_bLocalVideo = m_pModel->IsLocalVideoOpenById(nAccountId);
    return true;
}

void CVideoController::SetVideoData(int nAccountId, const VideoLineData& data)
{
    if (!m_pModel)
        return;

    m_pModel->SetPreferredCallTypeById(nAccountId, data.m_iCallMode);
    m_pModel->SetVideoFormatById(nAccountId, data.m_iVideoFormat);
    m_pModel->SetBandWidthById(nAccountId, data.m_iBandwidth);
    m_pModel->SetFrameRateById(nAccountId, data.m_iFrameRate);
    m_pModel->SetLocalVideoStatusById(nAccountId, data.m_bLocalVideo);
}

bool CVideoController::GetVideoDataByClickAction(VideoLineData* pData, const std::string& strClickAction) const
{
    const int nAccountId = CommonAPI_ParseIdByClickAction(strClickAction, LINE_PATTERN);
    return nAccountId >= 0 && GetVideoData(pData, nAccountId);
}

void CVideoController::SetVideoDataByClickAction(const std::string& strClickAction, const VideoLineData& data)
{
    const int nAccountId = CommonAPI_ParseIdByClickAction(strClickAction, LINE_PATTERN);
    if (nAccountId >= 0)
        SetVideoData(nAccountId, data);
}

bool CVideoController::GetTvData(VideoTVData* pData) const
{
    return CanFill(pData) && m_pModel->GetTvData(pData);
}

void CVideoController::SetTvData(const VideoTVData& data)
{
    if (!m_pModel)
        return;

    m_pModel->SetTvOutputType(data.m_iTvOutputType);
    m_pModel->SetTvFormat(data.m_iTvFormat);
}

template class CPageController<CVideoController, CVideoModel>;
template class CPageController<CResourceController>;

} // namespace NS_SETTING
