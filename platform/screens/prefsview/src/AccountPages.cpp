// The accounts, and the other servers and devices that the phone talks to.

#include "SettingsPages.h"

#include <prefs/AccountController.h>
#include <prefs/BroadSoftSourceControllers.h>
#include <prefs/IPCameraController.h>
#include <prefs/VideoController.h>

#include <lines/LineState.h>

using namespace NS_SETTING;

namespace
{

bool AccountPage(CSettingsForm& form)
{
    auto& data = form.Record<AccountDetailData>();
    if (!CAccountController::GetInstance()->GetAccountByClickAction(&data, form.Action()))
        return false;

    form.Switch("Active", data.m_bEnable);
    form.Text("Label", data.m_strLabel);
    form.Text("Display Name", data.m_strDisplayName);
    form.Text("Register Name", data.m_strRegisterName);
    form.Text("User Name", data.m_strUserName);
    form.Password("Password", data.m_strPassword);
    form.Text("SIP Server 1", data.m_strSipServer1, EDIT_TYPE_URL);
    form.Text("SIP Server 2", data.m_strSipServer2, EDIT_TYPE_URL);
    form.Switch("Outbound Proxy", data.m_bOutboundSwitch);
    form.When("Outbound Proxy").Text("Proxy Server", data.m_strOutboundProxy, EDIT_TYPE_URL);
    form.Always().Switch("STUN", data.m_bStunSwitch);
    form.When("STUN").Text("STUN Server", data.m_strStunServer, EDIT_TYPE_URL);
    form.Always().Switch("Auto Answer", data.m_bAutoAnswer);
    return form.SaveWith([&] { CAccountController::GetInstance()->SetAccountByClickAction(form.Action(), data); });
}

void AddSourceRows(CSettingsForm& form, BroadSoftDirectoryData& data)
{
    form.Text("Display Name", data.m_strDisplayName).Required();
    form.Text("Server", data.m_strServer, EDIT_TYPE_URL);
    form.Text("Port", data.m_strPort, EDIT_TYPE_PORT);
    form.Text("User Name", data.m_strUserName);
    form.Password("Password", data.m_strPassword);
}

bool HostedDirectoryPage(CSettingsForm& form)
{
    auto& controller = *CBroadSoftDirectoryController::GetInstance();
    auto& data = form.Record<BroadSoftDirectoryData>();
    if (!controller.GetBroadSoftDataByClickAction(&data, form.Action()))
        return false;

    AddSourceRows(form, data);
    return form.SaveWith([&] { controller.SetBroadSoftDataByClickAction(form.Action(), data); });
}

bool HostedCallLogPage(CSettingsForm& form)
{
    auto& controller = *CBroadSoftCallLogController::GetInstance();
    auto& data = form.Record<BroadSoftDirectoryData>();
    if (!controller.GetCallLogByClickAction(&data, form.Action()))
        return false;

    AddSourceRows(form, data);
    return form.SaveWith([&] { controller.SetCallLogByClickAction(data, form.Action()); });
}

bool CameraPage(CSettingsForm& form)
{
    auto& controller = *CIPCameraController::GetInstance();
    auto& data = form.Record<IPCameraData>();
    if (!controller.GetIPCameraDataByClickAction(&data, form.Action()))
        return false;

    form.Text("Display Name", data.m_strDisplayName);
    form.Text("Number", data.m_strPhoneNumber, EDIT_TYPE_PHONE_NUMBER);
    form.Choice("Account", data.m_iAccount, LineLabels());
    form.Password("Access PIN", data.m_strAccessPin, EDIT_TYPE_PHONE_NUMBER);
    form.Choice("Device Model", data.m_iDeviceModel, {"Generic"});
    form.Switch("Withhold Audio", data.m_bNotSendAudio);
    form.Switch("Withhold Video", data.m_bNotSendVideo);
    form.Switch("Full Screen", data.m_bFullScreen);
    return form.SaveWith([&] { controller.SetIPCameraDataByClickAction(data, form.Action()); });
}

bool VideoLinePage(CSettingsForm& form)
{
    auto& data = form.Record<VideoLineData>();
    if (!CVideoController::GetInstance()->GetVideoDataByClickAction(&data, form.Action()))
        return false;

    form.Choice("Call Type", data.m_iCallMode, {"Default", "Audio and Video", "Audio", "Video"}, AV_DEFAULT);
    form.Number("Video Format", data.m_iVideoFormat);
    form.Number("Bandwidth", data.m_iBandwidth);
    form.Number("Frame Rate", data.m_iFrameRate);
    form.Switch("Local Camera", data.m_bLocalVideo);
    return form.SaveWith([&] { CVideoController::GetInstance()->SetVideoDataByClickAction(form.Action(), data); });
}

bool TvOutputPage(CSettingsForm& form)
{
    auto& data = form.Record<VideoTVData>();
    CVideoController::GetInstance()->GetTvData(&data);

    // The values are saved as they stand, so they have to be in their stored form.
    for (int* pValue : {&data.m_iTvOutputType, &data.m_iTvFormat})
        *pValue = *pValue == TV_VALUE_FOR_ZERO ? 0 : *pValue;

    form.Choice("TV Output", data.m_iTvOutputType, {"Disabled", "Enabled"});
    form.Choice("TV Format", data.m_iTvFormat, {"PAL", "NTSC"});
    return form.SaveWith([&] { CVideoController::GetInstance()->SetTvData(data); });
}

} // namespace

void RegisterAccountPages()
{
    RegisterForms({
        {"account_*", "Account", AccountPage},
        {"broadsoft_directory_item_*", "Network Directory", HostedDirectoryPage},
        {"broadsoft_calllog_item_*", "Network Call Log", HostedCallLogPage},
        {"ip_camera_setting_*", "IP Camera", CameraPage},
        {"video_line_*", "Video", VideoLinePage},
        {"video_tv", "TV Output", TvOutputPage},
    });
}
