#include "CallRows.h"

#include <baseview/FormPage.h>
#include <history/CallLogApi.h>
#include <history/CallLogModel.h>
#include <prefs/SettingApi.h>
#include <prefs/TimeText.h>
#include <viewcore/ShownText.h>

#include <ctime>

namespace
{

struct CallLook
{
    ECallLogDefaultIconType eIcon;
    const char* pszTitle;
};

CallLook LookOfCall(CALL_TYPE eType)
{
    switch (eType)
    {
    case CALL_TYPE_DIALED:
        return {CALLLOG_ICON_DIALED, "Placed Call"};
    case CALL_TYPE_MISSED:
        return {CALLLOG_ICON_MISSED, "Missed Call"};
    case CALL_TYPE_FORWARDED:
        return {CALLLOG_ICON_FORWARDED, "Forwarded Call"};
    default:
        return {CALLLOG_ICON_RECEIVED, "Received Call"};
    }
}

/// The lists give only the date of an older call.
std::string DayAndTimeOfCall(time_t tStart)
{
    tm local{};
    localtime_r(&tStart, &local);
    const std::string strTime = GetHourMinute(local.tm_hour, local.tm_min);
    const std::string strListed = Setting_CallLogTime2String(tStart, "");
    return strListed.ends_with(strTime) ? strListed : strListed + " " + strTime;
}

std::vector<FormField> CallDetailFields(const CallLogDetailData& call)
{
    std::vector vecFields = {InfoField("Name", ShownText(call.m_strDisplayName)),
                             InfoField("Number", ShownText(call.m_strNumber)),
                             InfoField("Time", DayAndTimeOfCall(call.m_nStartTime)),
                             InfoField("Duration", call.m_strDuration),
                             InfoField("Line", call.m_strLocalSIPName),
                             InfoField("Server", call.m_strRemoteServer)};
    std::erase_if(vecFields, [](const FormField& field) { return field.strValue.empty(); });
    return vecFields;
}

} // namespace

ListRow RowOfCall(const CallLogSimpleData& call)
{
    return {.strText = call.m_strName,
            .strDetail = Setting_CallLogTime2String(call.m_nStartTime, ""),
            .strIcon = CallLog_GetDefaultIcon(LookOfCall(call.m_eType).eIcon),
            .nId = call.m_nStartTime,
            .strId = call.m_strNumber};
}

void CallBack(const std::string& strNumber, const std::string& strName)
{
    if (!NS_CALLLOG::CCallLogModel::CallOut(strNumber, strName))
        Pages_ShowNote("Cannot place the call");
}

void OpenCallDetail(const CallLogDetailData& call)
{
    Pages_OpenForm({.strTitle = LookOfCall(call.m_eType).pszTitle,
                    .fnFields = [call] { return CallDetailFields(call); },
                    .fnSave =
                        [call](CFormPage&) {
                            CallBack(call.m_strNumber, call.m_strDisplayName);
                            return false;
                        },
                    .strSaveLabel = "Send"});
}
