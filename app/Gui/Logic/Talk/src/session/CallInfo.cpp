#include <callcore/CallInfo.h>

#include "TalkLog.h"
#include "lookup/ImageFromSIPHelper.h"
#include "session/CallLogEntry.h"

#include <callcore/CallFunctions.h>
#include <callcore/LDAPInTalkHelper.h>
#include <callcore/SessionManager.h>
#include <callcore/TalklogicManager.h>
#include <callcore/URLRecordHelper.h>

#include <contacts/DirectoryApi.h>
#include <eventhooks/ActionUR.h>
#include <extras/ApplicationApi.h>
#include <extras/DoorPhoneData.h>
#include <lines/Account.h>
#include <misc/CharField.h>
#include <misc/Text.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SipRecords.h>

namespace
{

std::string Unquoted(std::string_view text)
{
    return CommonAPI_TrimString(CommonAPI_TrimString(text, "\""), "\t");
}

bool IsLdapLookupWanted(CALL_TYPE eType)
{
    return eType == CALL_TYPE_DIALED ||
           (eType == CALL_TYPE_RECEIVED && configParser_GetConfigInt(cfg::LDAPCallInLookup) == 1);
}

VideoWindow ToWindow(const KVA_BaseHelper::chRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

} // namespace

CCallInfo::CCallInfo(CAccount* pAccount) : m_pSipAccount(pAccount) {}

CCallInfo::~CCallInfo()
{
    CHelperLDAPInTalk::GetInstance()->RemoveCallInfo(this);
    CHelperImageFromSIP::GetInstance()->Forget(*this);
    CHelperURLRecord::GetInstance()->Forget(*this);
    CHelperImageFromSIP::RemoveIfUnused(m_strRemotePhoto);
}

bool CCallInfo::SetRemoteInfo(const sipua_user_info_t* pInfo, bool bSearchRemote)
{
    if (pInfo == nullptr)
        return false;

    const std::string_view number = FieldText(pInfo->user_name);
    const std::string_view server = FieldText(pInfo->server_name);
    const std::string_view name = FieldText(pInfo->display_name);
    if (m_tRemoteInfo.strNumber == number && m_tRemoteInfo.strServer == server && m_tRemoteInfo.strName == name)
        return false;

    m_tRemoteInfo = {Unquoted(number), Unquoted(name), Unquoted(server)};
    m_strRealNumber.clear();
    SetContactInfo(bSearchRemote);
    SetVideoPhoneContact();
    return true;
}

void CCallInfo::SetOriginalRemoteInfo()
{
    if (m_tOriginalRemoteInfo.strNumber.empty())
        m_tOriginalRemoteInfo = m_tRemoteInfo;
}

void CCallInfo::SetContactInfo(bool /*bSearchRemote*/)
{
    const char* pszNumber = m_tRemoteInfo.strNumber.c_str();
    if (!CHelperImageFromSIP::IsDownloadedPicture(m_strRemotePhoto))
        m_strRemotePhoto = Directory_GetContactImageByNumber(pszNumber, m_tRemoteInfo.strName.c_str());

    if (configParser_GetConfigInt(cfg::ContactDisplayFirst) == 0 && !m_tRemoteInfo.strName.empty() &&
        m_eCallType != CALL_TYPE_RECEIVED)
        return;

    CTalklogicManager* pTalk = CTalklogicManager::GetInstance();
    const std::string strName = pTalk->GetNameFromContact(pszNumber, true);
    TALK_INFO("[TALK] Get display name form Contacts : %s\n", strName.c_str());
    if (!strName.empty())
        m_tRemoteInfo.strName = strName;
    else if (IsLdapLookupWanted(m_eCallType))
        pTalk->SearchFromLDAP(
            dynamic_cast<CSingleSession*>(CSessionManager::GetInstance()->GetSessionByCallID(m_iCallID)));
}

bool CCallInfo::SetVideoPhoneContact()
{
    if (m_eCallType != CALL_TYPE_DIALED && m_eCallType != CALL_TYPE_RECEIVED)
        return false;
    const DoorPhoneData* pDoor = application_FindDoorPhoneByNumber(m_tRemoteInfo.strNumber.c_str());
    if (pDoor == nullptr)
        return false;

    m_eVideoPhoneType = VIDEO_PHONE_DOOR;
    CHelperImageFromSIP::RemoveIfUnused(std::exchange(m_strRemotePhoto, TextOrEmpty(application_GetDoorPhonePhoto())));
    if (!pDoor->strDisplayName.empty())
        m_tRemoteInfo.strName = pDoor->strDisplayName;
    m_bFullScreen = pDoor->bFullScreen;
    m_bLocalVideo = m_bLocalVideo && pDoor->bSendVideo;
    return true;
}

void CCallInfo::MaskRemotePassword(std::string strNumber, std::string strName)
{
    if (configParser_GetConfigInt(cfg::EnablePSWDial) == 0)
        return;

    RemoveInvalidChar(strNumber);
    RemoveInvalidChar(strName);
    m_strRealNumber = strNumber;
    m_tRemoteInfo.strNumber = HidePSW(strNumber);
    m_tRemoteInfo.strName = HidePSW(strName);
}

const std::string& CCallInfo::GetDialableNumber() const
{
    return m_strRealNumber.empty() ? m_tRemoteInfo.strNumber : m_strRealNumber;
}

std::string CCallInfo::GetContactRing() const
{
    return Directory_GetContactRingByNumber(m_tRemoteInfo.strNumber.c_str(), "");
}

std::string CCallInfo::GetAccountRing() const
{
    return m_pSipAccount != nullptr ? m_pSipAccount->GetRingFile() : std::string();
}

int CCallInfo::GetAccountID() const
{
    return m_pSipAccount != nullptr ? m_pSipAccount->GetAccountId() : INVALID_ACCOUNT_ID;
}

int CCallInfo::GetBLAType() const
{
    return m_pSipAccount != nullptr ? m_pSipAccount->GetBLAType() : 0;
}

int CCallInfo::GetConfType() const
{
    return m_pSipAccount != nullptr ? m_pSipAccount->GetConfType() : 0;
}

bool CCallInfo::IsTLSEncrypt() const
{
    return m_pSipAccount != nullptr && m_pSipAccount->IsTLSEncrypt();
}

bool CCallInfo::IsSRTPEncrypt() const
{
    return m_tVPMParam.audio_srtp_encode[0] != '\0';
}

bool CCallInfo::IsHDTalking() const
{
    const std::string_view codec = FieldText(m_tVPMParam.audio_encode_codec);
    return codec == "g722" || codec == "G722";
}

void CCallInfo::SendHoldMsg(bool bHold) const
{
    if (m_pSipAccount != nullptr)
        m_pSipAccount->SetHold(m_iCallID, bHold, false);
}

void CCallInfo::SetCallDuration(int iSeconds)
{
    if (iSeconds != 0)
        m_iDuration = iSeconds;
}

void CCallInfo::SetCallerImageURL(const char* pszURL)
{
    m_strCallerImageURL = TextOrEmpty(pszURL);
}

void CCallInfo::SendActionURL(int iEvent, CBaseSession* pSession)
{
    if (m_pSipAccount == nullptr)
        return;

    if (pSession != nullptr)
        SetCallDuration(pSession->GetTalkDurationSec());
    ActionUrlData data = MakeActionUrlData(*m_pSipAccount, m_tRemoteInfo, m_iCallID, m_eCallType == CALL_TYPE_DIALED);
    data.strDuration = std::to_string(m_iDuration);
    data.strCallNumber = m_tRemoteInfo.strNumber;
    ActionUR_SendUrlAndData(iEvent, data);
}

void CCallInfo::SetVPMParam()
{
    const DoorPhoneData* pDoor = m_eVideoPhoneType == VIDEO_PHONE_DOOR
                                     ? application_FindDoorPhoneByNumber(m_tRemoteInfo.strNumber.c_str())
                                     : nullptr;
    if (pDoor != nullptr && !pDoor->bSendAudio)
        m_tVPMParam.audio_send_recv = MEDIA_RECEIVE_ONLY;
    if (pDoor != nullptr && !pDoor->bSendVideo)
        m_tVPMParam.video_send_recv = MEDIA_RECEIVE_ONLY;
    SetVideoPositionToVPMParam();
}

void CCallInfo::SetVideoPositionToVPMParam()
{
    m_tVPMParam.remote_window = ToWindow(m_rcRemoteVideo);
    m_tVPMParam.local_window = ToWindow(m_rcLocalVideo);
}
