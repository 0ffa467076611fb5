#include <callcore/CallFunctions.h>
#include <callcore/TalkLogic.h>

bool talkLogic_CallOut(const std::string&, const std::string&, int, const CallOut_Param*)
{
    return false;
}
bool talkLogic_CallOut(CDssKeyBindSession*)
{
    return false;
}
void talkLogic_CallReturn() {}
bool talkLogic_CallOutBySCALine(int, int)
{
    return false;
}
void talkLogic_EnterDialUI(const std::string&, int, TALK_CALLOUT_TYPE) {}
void talkLogic_EnterDialUI(CDssKeyBindSession*) {}
void talkLogic_EnterPredialUI(int, int) {}
void talkLogic_EnterRetrieveParkUI(const std::string&, int) {}
bool talkLogic_UIEvent(int, TALK_ACTION_TYPE, uintptr_t, intptr_t, void*)
{
    return false;
}
bool talkLogic_OnKeyPress(int)
{
    return false;
}
bool talkLogic_AcceptIncomingCall()
{
    return false;
}
void talkLogic_ExitFocusSession() {}
void talkLogic_AttendedTransfer(const std::string&) {}
void talkLogic_BlindTransfer(const std::string&) {}
bool talkLogic_CallPagingOut(const std::string&, const std::string&, CDssKeyBindSession*)
{
    return false;
}
bool talkLogic_RestartWaitPaging()
{
    return true;
}
bool talkLogic_SessionExist(bool)
{
    return false;
}
bool talkLogic_IsInTalk()
{
    return false;
}
bool talkLogic_IsSessionInTalking()
{
    return false;
}
bool talkLogic_IsSessionCallIncoming()
{
    return false;
}
bool talkLogic_IsSessionPlayingRing()
{
    return false;
}
bool talkLogic_IsAllSessionRinging()
{
    return false;
}
bool talkLogic_GetMuteStatus()
{
    return false;
}
bool talkLogic_IsPlayKeyDTMF(int)
{
    return false;
}
bool talkLogic_GetRemoteInfoByCallID(int, std::string&, std::string&)
{
    return false;
}
void talkLogic_GetTalkAndColorRingbackStatus(bool&, bool&) {}

bool IsDigitKey(int iKey)
{
    return (iKey >= '0' && iKey <= '9') || (iKey >= 'A' && iKey <= 'D') || iKey == '*' || iKey == '#';
}
void RemoveInvalidChar(std::string&) {}
