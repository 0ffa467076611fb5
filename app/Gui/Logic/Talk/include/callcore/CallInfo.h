#pragma once

#include <callcore/CallTypes.h>
#include <callcore/DeleteManager.h>

#include <KVALib/_chRect.h>
#include <multicast/PagingParam.h>
#include <protocol/VoiceParam.h>

#include <memory>
#include <string>

class CAccount;
class CBaseSession;
struct sipua_user_info_t;

/// One party of a call.
struct SipUserInfo
{
    std::string strNumber;
    std::string strName;
    std::string strServer;
};

/// What the talking screen reports after a URL-record request.
enum URL_RECORD_RESULT : int
{
    URL_RECORD_NONE = 0,
    URL_RECORD_CANNOT_RECORD = 1,
    URL_RECORD_CANNOT_STOP = 2,
    URL_RECORD_CANNOT_START = 3,
    URL_RECORD_BOX_FULL = 4,
};

inline constexpr int NO_RECORD_KEY = -1;

/// Everything that is known about one call leg.
///
/// Whoever starts the leg creates the record with `new` and hands it to the session's first routine. It passes from
/// routine to routine, and the last one retires it with deleteLater(). GUI thread only.
class CCallInfo : public CBaseDeleteLater
{
public:
    explicit CCallInfo(CAccount* pAccount = nullptr);
    /// Removes a downloaded caller picture and forgets a pending LDAP lookup.
    ~CCallInfo() override;

    /// Takes the far party from a SIP event and looks it up in the contacts. True when it changed.
    bool SetRemoteInfo(const sipua_user_info_t* pInfo, bool bSearchRemote);
    /// Remembers the present far party as the first one, unless there is one already.
    void SetOriginalRemoteInfo();
    /// Fills in the far party's picture and name from the contacts, or asks the LDAP server for the name.
    void SetContactInfo(bool bSearchRemote);
    /// Takes over the settings of the door phone that has the remote number. False when it is none.
    bool SetVideoPhoneContact();
    /// With password dialling on: makes these the far party, masked, and keeps the number in m_strRealNumber.
    void MaskRemotePassword(std::string strNumber, std::string strName);
    /// The number that reaches the far party, which differs from the one shown under password dialling.
    const std::string& GetDialableNumber() const;

    std::string GetContactRing() const;

    /// Without an account these answer "", -1, 0, 0 and false.
    std::string GetAccountRing() const;
    int GetAccountID() const;
    int GetBLAType() const;
    int GetConfType() const;
    bool IsTLSEncrypt() const;

    bool IsSRTPEncrypt() const;
    bool IsHDTalking() const;

    /// Asks the SIP stack to hold or resume the call.
    void SendHoldMsg(bool bHold) const;
    /// Zero leaves the stored duration as it is.
    void SetCallDuration(int iSeconds);
    void SetCallerImageURL(const char* pszURL);
    std::string GetCallerImageURL() const { return m_strCallerImageURL; }

    /// Raises an action URL event with this call's data; a session, if given, supplies the talk time so far.
    void SendActionURL(int iEvent, CBaseSession* pSession);

    /// Readies m_tVPMParam for the voice path: a door phone's send modes, and the video windows.
    void SetVPMParam();
    void SetVideoPositionToVPMParam();

    int m_iCallID = NO_CALL_ID;
    CAccount* m_pSipAccount = nullptr;
    CAccount* m_pLogAccount = nullptr; ///< the account the user chose, when the call had to go direct-IP instead
    CALL_TYPE m_eCallType = CALL_TYPE_UNKNOWN;
    TALK_CALLOUT_TYPE m_eCalloutType = TALK_CALLOUT_NORMAL;
    bool m_bIntercom = false;
    bool m_bSilentAnswer = false;

    // The far party.
    SipUserInfo m_tRemoteInfo;
    SipUserInfo m_tOriginalRemoteInfo; ///< as it was when the talk began
    std::string m_strRealNumber;       ///< the digits behind a masked remote number
    std::string m_strRemotePhoto;
    std::string m_strCallerImageURL;

    // The call log.
    int m_tStartTime = 0;
    int m_iDuration = 0; ///< seconds
    bool m_bSaveCallLog = true;
    bool m_bCallFailed = false; ///< ended without ever talking

    // Hold.
    bool m_bLocalHold = false;
    bool m_bRemoteHold = false;
    TALK_STATE m_eTalkState = TALK_STATE_TALKING;

    // The voice path.
    VOICE_PARAM m_tVPMParam{};
    bool m_bTalkStarted = false;
    bool m_bVoiceHeld = false;      ///< the path is held rather than stopped
    bool m_bEarlyMedia = false;     ///< the far end plays the ringback
    bool m_bEarlyMediaTalk = false; ///< the path already runs, for early media
    bool m_bAltRingback = false;
    bool m_bFarMute = false;
    std::string m_strPreDTMF; ///< digits to send once the call is answered

    // Recording.
    int m_iRecordKey = NO_RECORD_KEY;
    int m_iURLRecordKey = NO_RECORD_KEY;
    bool m_bRecording = false;
    bool m_bURLRecording = false;
    bool m_bURLRecordPending = false;
    URL_RECORD_RESULT m_iURLRecordResult = URL_RECORD_NONE;

    // The shared line.
    int m_iBLAIndex = 0; ///< appearances count from 1
    bool m_bLineSeized = false;
    bool m_bNeedSeizeLine = true;

    // Conferences.
    bool m_bInNetworkConf = false;
    bool m_bConfAfterAnswer = false;

    // Multicast paging.
    std::unique_ptr<PAGING_PARAM_T> m_pPagingParam;
    STOPPAGE m_eStopPage = STOPPAGE_LEAVE;

    // Video.
    int m_iVideoCall = -1; ///< 0 or 1 once the voice path has started
    VIDEO_PHONE_TYPE m_eVideoPhoneType = VIDEO_PHONE_NONE;
    bool m_bNetworkSetup = false; ///< the media network was set up by itself and must be set down
    bool m_bFullScreen = false;
    bool m_bLocalVideo = true;
    KVA_BaseHelper::chRect m_rcRemoteVideo{0, 70, 480, 430};
    KVA_BaseHelper::chRect m_rcLocalVideo{608, 58, 800, 202};
};
