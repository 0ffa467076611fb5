#include "DlgConfManagerUI.h"

#include "CallCard.h"

#include <callcore/CallInfo.h>
#include <callcore/LocalConfSession.h>
#include <protocol/PhoneKeys.h>

void CDlgConfManagerUI::Fill(const void* pRecord)
{
    const std::list<CCallInfo*>& listMembers = static_cast<const DataLocalConf*>(pRecord)->listCallInfo;

    SetTitle("Conference Members");
    ShowChoice(DescribeMembers(listMembers), m_iChosen);
    ShowOtherCalls();

    if (!listMembers.empty())
    {
        const CCallInfo& member = **std::next(listMembers.begin(), m_iChosen);
        const Command farMute = Action(TALK_ACTION_FAR_MUTE, member.m_iCallID, !member.m_bFarMute);
        AddSoftKey(member.m_bFarMute ? "Far Unmute" : "Far Mute", [farMute] {
            farMute();
            Refresh();
        });
        AddSoftKey("Remove", Action(TALK_ACTION_REMOVE_MEMBER, member.m_iCallID));
    }
    AddExitKey("Back", Action(TALK_ACTION_BACK_TO_CONFERENCE));
    BindKey(PHONE_KEY_CANCEL, Action(TALK_ACTION_BACK_TO_CONFERENCE));
    BindKey(PHONE_KEY_MUTE, Action(TALK_ACTION_MUTE));
}
