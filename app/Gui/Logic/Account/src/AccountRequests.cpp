// What an account asks of its thread in the SIP stack.

#include <lines/Account.h>

#include <board/Network.h>
#include <kva/Messaging.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SipRequests.h>

#include <cstring>
#include <string_view>

namespace
{

/// A key's code is its position here.
constexpr std::string_view DTMF_KEYS = "0123456789*#ABCD";
/// A request for a full video frame travels as a digit.
constexpr int DTMF_CODE_I_FRAME = 20;

constexpr int HOLD_BIT = 1;
constexpr int HOLD_SECOND_BIT = 2;

int DtmfCodeOf(int nKey)
{
    for (size_t nCode = 0; nCode < DTMF_KEYS.size(); ++nCode)
    {
        if (DTMF_KEYS[nCode] == nKey)
            return static_cast<int>(nCode);
    }
    return nKey;
}

} // namespace

bool CAccount::PostSIPClientThreadMsg(unsigned nMessage, uintptr_t wParam, intptr_t lParam) const
{
    return PostSIPClientThreadMsgEx(nMessage, wParam, lParam, 0, nullptr);
}

bool CAccount::PostSIPClientThreadMsgEx(unsigned nMessage, uintptr_t wParam, intptr_t lParam, int nSize,
                                        const void* pData) const
{
    chThreadRemote thread;
    return thread.CreateRemoteThread(m_strThreadName) && thread.PostThreadMsgEx(nMessage, wParam, lParam, nSize, pData);
}

void CAccount::BracketIPv6Host(std::string& strTarget)
{
    const size_t nAt = strTarget.find('@');
    if (nAt == std::string::npos || !netIsValidIPV6(strTarget.c_str() + nAt + 1))
        return;

    strTarget.insert(nAt + 1, 1, '[');
    strTarget += ']';
}

bool CAccount::PostWithTarget(unsigned nMessage, int nCallId, int lParam, const char* pszTarget) const
{
    if (pszTarget == nullptr)
        return false;

    std::string strTarget = pszTarget;
    BracketIPv6Host(strTarget);
    return PostSIPClientThreadMsgEx(nMessage, nCallId, lParam, static_cast<int>(strTarget.size()) + 1,
                                    strTarget.c_str());
}

bool CAccount::RefreshAccountState() const
{
    return !IsSpecialAccount() && m_eState != LS_DISABLED && PostSIPClientThreadMsg(SIP_REQ_REGISTER, m_nId, 0);
}

bool CAccount::CallInvite(int nCallId, CALL_AV_TYPE eType, int nFlags, const char* pszTarget) const
{
    return PostWithTarget(SIP_REQ_INVITE, nCallId, eType + nFlags, pszTarget);
}

bool CAccount::CallHangUp(int nCallId) const
{
    return PostSIPClientThreadMsg(SIP_REQ_HANG_UP, nCallId, 0);
}

bool CAccount::AcceptCall(int nCallId, CALL_AV_TYPE eType) const
{
    if (eType == AV_DEFAULT)
        eType = GetDefaultCallMode();

    const bool bWithVideo = eType != AV_AUDIO && eType != AV_PSTN;
    return PostSIPClientThreadMsg(SIP_REQ_ACCEPT, nCallId, bWithVideo);
}

bool CAccount::RefuseCall(int nCallId) const
{
    return PostSIPClientThreadMsg(SIP_REQ_REFUSE, nCallId, 0);
}

bool CAccount::SetHold(int nCallId, bool bHold, bool bSecondFlag) const
{
    return PostSIPClientThreadMsg(SIP_REQ_HOLD, nCallId, (bHold ? HOLD_BIT : 0) | (bSecondFlag ? HOLD_SECOND_BIT : 0));
}

bool CAccount::RequestForward(int nCallId, const char* pszTarget) const
{
    return PostWithTarget(SIP_REQ_FORWARD, nCallId, 0, pszTarget);
}

bool CAccount::RequestTransfer(int nCallId, int nOtherCallId, const char* pszTarget) const
{
    return PostWithTarget(SIP_REQ_TRANSFER, nCallId, nOtherCallId, pszTarget);
}

bool CAccount::SendDTMF(int nCallId, int nKey) const
{
    return PostSIPClientThreadMsg(SIP_REQ_DTMF, nCallId, IsPSTNAccount() ? nKey : DtmfCodeOf(nKey));
}

bool CAccount::SendIFrameRequest(int nCallId) const
{
    const std::string strBody = configParser_GetConfigString(cfg::IFrameData);
    if (strBody.empty())
        return SendDTMF(nCallId, DTMF_CODE_I_FRAME);

    // The stack takes this body by its size, without a terminator.
    return PostSIPClientThreadMsgEx(SIP_REQ_DTMF, nCallId, DTMF_CODE_I_FRAME, static_cast<int>(strBody.size()),
                                    strBody.data());
}

bool CAccount::SendTextMessage(const char* pszTarget, const char* pszText) const
{
    if (pszTarget == nullptr || pszText == nullptr)
        return false;

    // The stack splits the two by their lengths.
    const std::string strPayload = std::string(pszText) + pszTarget;
    return PostSIPClientThreadMsgEx(SIP_REQ_TEXT_MESSAGE, std::strlen(pszText),
                                    static_cast<intptr_t>(std::strlen(pszTarget)),
                                    static_cast<int>(strPayload.size()) + 1, strPayload.c_str());
}

bool CAccount::SendInfoRequest(int nCallId, int nSize, const void* pData) const
{
    return PostSIPClientThreadMsgEx(SIP_REQ_INFO, nCallId, 0, nSize, pData);
}

bool CAccount::SendOEMFlash(int nCallId) const
{
    return PostSIPClientThreadMsg(SIP_REQ_FLASH, nCallId, 0);
}

bool CAccount::ControlVideoType(int nCallId, int nType) const
{
    return PostSIPClientThreadMsg(SIP_REQ_VIDEO_TYPE, nCallId, nType);
}

bool CAccount::ControlAD(int nCallId, bool bFlag) const
{
    return PostSIPClientThreadMsg(SIP_REQ_CONTROL_AD, nCallId, bFlag);
}
