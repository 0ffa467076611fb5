#include "DlgACDCallInfo.h"

#include "CallCard.h"

#include <callcore/RoutineData.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/ShownText.h>
#include <viewcore/WidgetStyle.h>

void CDlgACDCallInfo::Fill(const void* pRecord)
{
    const CallCenterInfo& info = *static_cast<const CallCenterInfo*>(pRecord);

    QStringList listRows;
    for (const auto& [pszCaption, iValue] :
         {std::pair("Calls in queue: %1", info.iCallsInQueue), std::pair("Waited: %1 s", info.iWaitTime),
          std::pair("Longest wait: %1 s", info.iLongestWaitingTime)})
    {
        if (iValue != CallCenterInfo::UNKNOWN)
            listRows << Translate(pszCaption).arg(iValue);
    }

    SetTitle("Call Center");
    m_pCard->SetHeading(toQString(ShownText(info.strCallCenterName)), toQString(ShownText(info.strUserId)));
    m_pCard->SetRows(listRows);
    ShowOtherCalls();

    AddSoftKey("Answer", Action(TALK_ACTION_ANSWER));
    BindKey(PHONE_KEY_OK, Action(TALK_ACTION_ANSWER));
    BindKey(PHONE_KEY_ANSWER, Action(TALK_ACTION_ANSWER));
    AddSoftKey("Reject", Action(TALK_ACTION_REFUSE));
    AddExitKey("Back", Action(TALK_ACTION_CANCEL));
}
