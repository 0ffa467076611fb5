#include "DlgParkNotifyUI.h"

#include "CallCard.h"

#include <callcore/RoutineData.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/ShownText.h>
#include <viewcore/WidgetStyle.h>

void CDlgParkNotifyUI::Fill(const void* pRecord)
{
    const DataParkNotify& data = *static_cast<const DataParkNotify*>(pRecord);
    const QString strNumber = toQString(ShownText(data.strNumber.str()));

    SetTitle("Parked Call");
    m_pCard->SetHeading(data.strDisplayName.IsEmpty() ? strNumber : toQString(ShownText(data.strDisplayName.str())),
                        strNumber);
    m_pCard->SetStatus(Translate("Parked for you"));
    ShowOtherCalls();

    AddSoftKey("Retrieve", Action(TALK_ACTION_RETRIEVE_PARK));
    BindKey(PHONE_KEY_OK, Action(TALK_ACTION_RETRIEVE_PARK));
    AddExitKey("Exit", Action(TALK_ACTION_CANCEL));
    BindCallSwitching();
}
