#pragma once

#include <lines/LineState.h>

#include <compare>
#include <cstdint>
#include <string>

struct ActionUrlData;

/// The value of AccountSIPServerType for an application server, whose call-center features are synchronised.
inline constexpr int SERVER_TYPE_HOSTED = 2;

/// One line of the phone: a SIP account or the PSTN line.
///
/// The record holds only what changes while the line lives; settings are read from the configuration store at each
/// call. A "special" account is a direct-IP account or the PSTN line: it never registers, and most lists leave it out.
/// GUI thread only.
class CAccount
{
public:
    /// Records compare by id alone.
    bool operator==(const CAccount& other) const { return m_nId == other.m_nId; }
    std::strong_ordering operator<=>(const CAccount& other) const { return m_nId <=> other.m_nId; }

    /// PSTN_ACCOUNT_ID makes the PSTN line; any other negative id is taken from the name "sipAccount<id>.cfg".
    /// False, with the record unchanged, for a null path or a name without an id. Notifies nobody.
    bool LoadAccountFromConfig(const char* pszPath, int nId);
    bool LoadAccountFromPSTN();
    void InitServerName();

    int GetAccountId() const { return m_nId; }
    LINE_STATE GetAccountState() const { return m_eState; }
    bool IsAccountUsable() const { return IsRegisteredState(m_eState); }
    bool IsPSTNAccount() const { return m_nId == PSTN_ACCOUNT_ID || m_bPSTN; }
    bool IsSpecialAccount() const { return IsDirectIPAccount() || IsPSTNAccount(); }

    std::string GetServerName() const { return m_strServerName; }
    /// The SIP URI of a user, a service or a code on this account's server. The user goes in as it is.
    std::string MakeSipUri(const std::string& strUser) const { return "sip:" + strUser + "@" + m_strServerName; }
    /// Holds until the account is reloaded. A null name is ignored.
    void SetServerName(const char* pszName);
    std::string GetLineThreadName() const { return m_strThreadName; }
    std::string GetConfigPath() const { return m_strConfigPath; }
    int GetServerType() const { return m_nServerType; }
    int GetRegisterFailId() const { return m_nFailId; }
    std::string GetRegisterFailInfo() const { return m_strFailInfo; }

    unsigned GetUnReadVoiceMailCount() const { return m_nUnreadVoiceMails; }
    void SetUnReadVoiceMailCount(unsigned nCount) { m_nUnreadVoiceMails = nCount; }
    unsigned GetReadedVoiceMailCount() const { return m_nReadVoiceMails; }
    void SetReadedVoiceMailCount(unsigned nCount) { m_nReadVoiceMails = nCount; }

    /// Whether the server took the feature-synchronisation subscription. Every line-state report clears it.
    bool GetSyncSubscribeResult() const { return m_bSyncSubscribed; }
    void SetSyncSubscribeResult(bool bSubscribed) { m_bSyncSubscribed = bSubscribed; }

    // Settings.

    bool IsAccountEnable() const;
    bool IsDirectIPAccount() const;
    bool GetHotelingSwitch() const;
    bool GetACDSwitch() const;
    bool IsSaveMissCallLog() const;
    bool IsTLSEncrypt() const;
    bool IsOpenLocalVideo() const;
    bool IsAutoAnswerEnable() const;
    /// In milliseconds; 0 when auto answer is off.
    int GetAutoAnswerTime() const;
    int GetConfType() const;
    int GetBLAType() const;
    /// A DTMF_TYPE.
    int GetDTMFType() const;
    CALL_AV_TYPE GetDefaultCallMode() const;
    std::string GetConfURI() const;
    std::string GetBLFListURL() const;
    std::string GetBLFListCode() const;
    std::string GetBLFListBargeInCode() const;
    std::string GetBLANumber() const;
    /// The account's own code for a PICKUP_TYPE; see also acc_GetPickupCodeByType.
    std::string GetPickupCode(int nType) const;
    std::string GetRingFile() const;
    std::string GetVoiceMailNumber() const;
    std::string GetRegisterName() const;
    std::string GetUserName() const;
    /// Falls back to the user name; empty while there is no user name.
    std::string GetDisplayName() const;
    /// The name of a signed-in hoteling guest, else the label, else the display name.
    std::string GetLabel() const;

    // Line state.

    /// A real change is announced with ACCOUNT_STATUS_CHANGED before this returns.
    void SetAccountState(LINE_STATE eState);
    void NotifyAccountStatusChanged(LINE_STATE ePrevious) const;
    /// Takes a report of the SIP stack, with its failure details or null. A disabled account refuses it.
    bool LineStateChange(LINE_STATE eState, const char* pszExtra);
    /// Raises the log-on, log-off or registration-failed event for a state that is about to be stored.
    void SendActionURL(LINE_STATE eState) const;
    /// Names this account in the data of an action URL event: its SIP URI, user and server.
    void FillActionUrlData(ActionUrlData& data) const;

    void PrintAccoutInfo() const;

    // Requests to the account's thread in the SIP stack. They are posted, whatever the line state, and answer false
    // when that thread does not exist. Extra bytes are copied. An IPv6 host in a target is put in brackets.

    bool PostSIPClientThreadMsg(unsigned nMessage, uintptr_t wParam, intptr_t lParam) const;
    bool PostSIPClientThreadMsgEx(unsigned nMessage, uintptr_t wParam, intptr_t lParam, int nSize,
                                  const void* pData) const;
    /// Asks the stack to register again. Does nothing for a special account or one that is off.
    bool RefreshAccountState() const;
    bool CallInvite(int nCallId, CALL_AV_TYPE eType, int nFlags, const char* pszTarget) const;
    bool CallHangUp(int nCallId) const;
    bool AcceptCall(int nCallId, CALL_AV_TYPE eType) const;
    bool RefuseCall(int nCallId) const;
    bool SetHold(int nCallId, bool bHold, bool bSecondFlag = false) const;
    bool RequestForward(int nCallId, const char* pszTarget) const;
    /// nOtherCallId is -1 for a blind transfer.
    bool RequestTransfer(int nCallId, int nOtherCallId, const char* pszTarget) const;
    /// nKey is the key's character.
    bool SendDTMF(int nCallId, int nKey) const;
    bool SendIFrameRequest(int nCallId) const;
    bool SendTextMessage(const char* pszTarget, const char* pszText) const;
    bool SendInfoRequest(int nCallId, int nSize, const void* pData) const;
    bool SendOEMFlash(int nCallId) const;
    bool ControlVideoType(int nCallId, int nType) const;
    bool ControlAD(int nCallId, bool bFlag) const;

    /// "sip:a@fe80::1" becomes "sip:a@[fe80::1]"; any other kind of host is left alone.
    static void BracketIPv6Host(std::string& strTarget);

private:
    static constexpr char PSTN_NAME[] = "PSTN";

    int GetIntSetting(const char* pszKey) const;
    std::string GetTextSetting(const char* pszKey) const;
    std::string GetSipTextSetting(const char* pszKey, const char* pszForPSTN = "") const;
    void SwitchOffIfIncomplete();
    void StoreFailure(const char* pszExtra);
    bool PostWithTarget(unsigned nMessage, int nCallId, int lParam, const char* pszTarget) const;

    int m_nId = INVALID_ACCOUNT_ID;
    LINE_STATE m_eState = LS_DISABLED;
    std::string m_strServerName;
    int m_nFailId = 0;
    std::string m_strFailInfo;
    bool m_bPSTN = false;
    unsigned m_nReadVoiceMails = 0;
    unsigned m_nUnreadVoiceMails = 0;
    std::string m_strThreadName;
    std::string m_strConfigPath;
    bool m_bSyncSubscribed = false;
    int m_nServerType = 0;
};
