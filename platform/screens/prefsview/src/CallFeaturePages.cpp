#include "SettingsPages.h"

#include <misc/CharField.h>
#include <prefs/AdvancedCallFeatureController.h>
#include <prefs/AnonymousCallController.h>
#include <prefs/AutoAnswerController.h>
#include <prefs/CallWaitingController.h>
#include <prefs/IntercomController.h>

using namespace NS_SETTING;

namespace
{

constexpr int MAX_REDIAL_INTERVAL = 300;
constexpr int MAX_REDIAL_TIMES = 300;
constexpr int MAX_HOTLINE_DELAY = 60;

CAdvancedCallFeatureController& Features()
{
    return *CAdvancedCallFeatureController::GetInstance();
}

bool CallWaitingPage(CSettingsForm& form)
{
    auto& data = form.Record<CallWaitingData>();
    CCallWaitingController::GetInstance()->GetCallWaitingData(&data);
    form.Switch("Call Waiting", data.m_bOn);
    form.Switch("Play Tone", data.m_bPlayTone);
    form.Text("On Code", data.m_strOnCode, EDIT_TYPE_PHONE_NUMBER);
    form.Text("Off Code", data.m_strOffCode, EDIT_TYPE_PHONE_NUMBER);
    return form.SaveWith([&] { CCallWaitingController::GetInstance()->SetCallWaitingData(data); });
}

bool IntercomPage(CSettingsForm& form)
{
    auto& data = form.Record<IntercomData>();
    CIntercomController::GetInstance()->GetIntercomData(&data);
    form.Switch("Accept Intercom", data.m_bAllowed);
    form.Switch("Mute", data.m_bMute);
    form.Switch("Tone", data.m_bTone);
    form.Switch("Barge In", data.m_bBarge);
    return form.SaveWith([&] { CIntercomController::GetInstance()->SetIntercomData(data); });
}

bool AutoAnswerPage(CSettingsForm& form)
{
    auto& controller = *CAutoAnswerController::GetInstance();
    auto& data = form.Record<AutoAnswerData>();
    if (!controller.GetAutoAnswerDataByClickAction(&data, form.Action()))
        return false;

    form.Switch("Auto Answer", data.m_bStatus[data.m_nIndex]);
    return form.SaveWith([&] { controller.SetAutoAnswerDataByClickAction(form.Action(), data); });
}

/// Answers the function that copies the typed codes back.
std::function<void()> AddCodeRows(CSettingsForm& form, const std::string& strPrefix, bool& bSendOn, CodeInfo& codes)
{
    auto& strOn = form.Record<std::string>(codes.m_szOnCode);
    auto& strOff = form.Record<std::string>(codes.m_szOffCode);
    auto& nSendOn = form.Record<int>(bSendOn);
    form.Choice(strPrefix + "Code to Send", nSendOn, {"Off Code", "On Code"});
    form.Text(strPrefix + "On Code", strOn, EDIT_TYPE_PHONE_NUMBER).MaxLength(CodeInfo::MAX_LENGTH);
    form.Text(strPrefix + "Off Code", strOff, EDIT_TYPE_PHONE_NUMBER).MaxLength(CodeInfo::MAX_LENGTH);
    return [&] {
        bSendOn = nSendOn != 0;
        CopyToField(codes.m_szOnCode, strOn);
        CopyToField(codes.m_szOffCode, strOff);
    };
}

bool AnonymousCallPage(CSettingsForm& form)
{
    auto& controller = *CAnonymousCallController::GetInstance();
    auto& data = form.Record<AnonymousCallData>();
    if (!controller.GetAnonymousCallDataByClickAction(&data, form.Action()))
        return false;

    form.Switch("Anonymous Call", data.m_bAnonymousOn);
    const auto fnTakeCodes = AddCodeRows(form, "", data.m_bAnonymousSendCode, data.m_AnonymousCode);
    form.Switch("Reject Anonymous", data.m_bRejectionOn);
    const auto fnTakeRejectCodes = AddCodeRows(form, "Reject ", data.m_bRejectSendCode, data.m_RejectionCode);
    return form.SaveWith([&, fnTakeCodes, fnTakeRejectCodes] {
        fnTakeCodes();
        fnTakeRejectCodes();
        controller.SetAnonymousCallDataByClickAction(form.Action(), data);
    });
}

bool GeneralFeaturesPage(CSettingsForm& form)
{
    auto& data = form.Record<AdvancedCallFeatureGeneralData>();
    Features().GetGeneralData(&data);
    form.Choice("Key as Send", data.m_nKeyAsSend, {"Disabled", "#", "*"});
    form.Switch("Save History", data.m_bHistorySaved);
    return form.SaveWith([&] { Features().SetGeneralData(data); });
}

bool CallCompletionPage(CSettingsForm& form)
{
    auto& data = form.Record<AdvancedCallFeatureCallCompletionData>();
    Features().GetCallCompletionData(&data);
    form.Switch("Call Completion", data.m_bOn);
    return form.SaveWith([&] { Features().SetCallCompletionData(data); });
}

bool AutoRedialPage(CSettingsForm& form)
{
    auto& data = form.Record<AdvancedCallFeatureAutoRedialData>();
    Features().GetAutoRedialData(&data);
    form.Switch("Auto Redial", data.m_bOn).When("Auto Redial");
    form.Number("Interval (s)", data.m_nInterval, 1, MAX_REDIAL_INTERVAL);
    form.Number("Tries", data.m_nTimes, 1, MAX_REDIAL_TIMES);
    return form.SaveWith([&] { Features().SetAutoRedialData(data); });
}

bool HotlinePage(CSettingsForm& form)
{
    auto& data = form.Record<AdvancedCallFeatureHotlineData>();
    Features().GetHotlineData(&data);
    form.Text("Number", data.m_strNumber, EDIT_TYPE_PHONE_NUMBER);
    form.Number("Delay (s)", data.m_nDelay, 0, MAX_HOTLINE_DELAY);
    return form.SaveWith([&] { Features().SetHotlineData(data); });
}

std::vector<ListRow> DefaultAccountRows(const std::string&)
{
    AccountItemListData list;
    Features().GetValidAccountList(&list);

    std::vector<ListRow> vecRows;
    for (const AccountData& account : list.m_listData)
    {
        const bool bDefault = account.m_nAccountId == Features().GetDefaultAccountID();
        vecRows.push_back({.strText = account.m_strName,
                           .eMark = bDefault ? ROW_MARK_ON : ROW_MARK_OFF,
                           .nId = account.m_nAccountId});
    }
    return vecRows;
}

ListSpec DefaultAccountList()
{
    return {.strTitle = "Default Account",
            .fnRows = DefaultAccountRows,
            .cmdOpen = {"Select", [](CListPage&, const ListRow& row) { Features().SetDefaultAccount(int{row.nId}); }},
            .strEmptyText = "No registered account"};
}

} // namespace

void RegisterCallFeaturePages()
{
    RegisterForms({
        {"call_waiting", "Call Waiting", CallWaitingPage},
        {"intercom", "Intercom", IntercomPage},
        {"auto_answer_line_*", "Auto Answer", AutoAnswerPage},
        {"anonymous_call_line_*", "Anonymous", AnonymousCallPage},
        {"call_feature_general", "General", GeneralFeaturesPage},
        {"call_completion", "Call Completion", CallCompletionPage},
        {"auto_redial", "Auto Redial", AutoRedialPage},
        {"hotline", "Hotline", HotlinePage},
    });
    RegisterList("default_account", DefaultAccountList);
}
