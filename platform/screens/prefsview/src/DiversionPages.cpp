// Call forward and do not disturb, for the whole phone or for each account.

#include "SettingsPages.h"

#include <lines/AccountManager.h>
#include <prefs/CallForwardController.h>

using namespace NS_SETTING;

namespace
{

constexpr int MAX_RING_COUNT = 20;

constexpr std::pair<ForwardType, const char*> FORWARD_KINDS[] = {
    {FWD_ALWAYS, "Always Forward"},
    {FWD_BUSY, "Busy Forward"},
    {FWD_NO_ANSWER, "No Answer Forward"},
};

bool DescribeForward(CSettingsForm& form, ForwardType eKind, int nAccount)
{
    auto& data = form.Record<ForwardData>();
    if (!CCallForwardController::GetInstance()->GetForwardDataByType(&data, eKind, nAccount))
        return false;

    form.Switch("Forward", data.m_bEnable);
    form.Text("Forward To", data.m_strTarget, EDIT_TYPE_PHONE_NUMBER);
    if (eKind == FWD_NO_ANSWER)
        form.Level("After Rings", data.m_nRingTimes, 0, MAX_RING_COUNT);
    form.Text("On Code", data.m_strOnCode, EDIT_TYPE_PHONE_NUMBER);
    form.Text("Off Code", data.m_strOffCode, EDIT_TYPE_PHONE_NUMBER);
    return form.TrySaveWith([=, &data](CFormPage& page) {
        if (data.m_bEnable && data.m_strTarget.empty())
            return page.Refuse("Enter the number to forward to", "Forward To");
        if (data.m_bEnable && !fwd_BeAllowForwardTo(data.m_strTarget.c_str()))
            return page.Refuse("International forward is not allowed", "Forward To");

        CCallForwardController::GetInstance()->SetForwardDataByType(eKind, data, nAccount);
        return true;
    });
}

template <ForwardType KIND>
bool PhoneForwardPage(CSettingsForm& form)
{
    return DescribeForward(form, KIND, WHOLE_PHONE);
}

bool DescribeDnd(CSettingsForm& form, int nAccount)
{
    auto& data = form.Record<DndData>();
    if (!CDndController::GetInstance()->GetDndData(&data, nAccount))
        return false;

    form.Switch("DND", data.m_bEnable);
    form.Text("On Code", data.m_strOnCode, EDIT_TYPE_PHONE_NUMBER);
    form.Text("Off Code", data.m_strOffCode, EDIT_TYPE_PHONE_NUMBER);
    return form.SaveWith([=, &data] { CDndController::GetInstance()->SetDndData(data, nAccount); });
}

bool InternationalForwardPage(CSettingsForm& form)
{
    auto& data = form.Record<FWDInternationalData>();
    CFWDInternationalController::GetInstance()->GetFWDInternationalData(&data);
    form.Switch("International", data.m_bEnable);
    return form.SaveWith([&] { CFWDInternationalController::GetInstance()->SetFWDInternationalData(data); });
}

void OpenDiversionForm(const std::string& strTitle, const std::function<bool(CSettingsForm&)>& fnDescribe)
{
    const auto pForm = std::make_shared<CSettingsForm>(SubMenuData());
    pForm->Spec().strTitle = strTitle;
    if (fnDescribe(*pForm))
        CSettingsForm::Open(pForm);
}

std::string OnOrOff(bool bOn)
{
    return Pages_Translate(bOn ? "On" : "Off");
}

/// The enabled accounts, each with the state of the feature.
ListSpec AccountSwitchList(const char* pszTitle, bool (*pfnIsOn)(int nAccount), void (*pfnOpen)(const ListRow& row))
{
    const auto fnRows = [=](const std::string&) {
        std::list<CAccount> listAccounts;
        CAccountManager::GetInstance()->GetAccountList(listAccounts, true);

        std::vector<ListRow> vecRows;
        for (const CAccount& account : listAccounts)
        {
            const int nId = account.GetAccountId();
            if (account.IsAccountEnable())
                vecRows.push_back({.strText = account.GetLabel(), .strDetail = OnOrOff(pfnIsOn(nId)), .nId = nId});
        }
        return vecRows;
    };
    return {.strTitle = pszTitle,
            .fnRows = fnRows,
            .cmdOpen = {"Enter", [=](CListPage&, const ListRow& row) { pfnOpen(row); }},
            .strEmptyText = "No account"};
}

void OpenAccountForwardKinds(const ListRow& account)
{
    const int nAccount = account.nId;
    const auto fnRows = [=](const std::string&) {
        std::vector<ListRow> vecRows;
        for (const auto& [eKind, pszName] : FORWARD_KINDS)
        {
            const bool bOn = CCallForwardController::GetInstance()->IsForwardEnable(eKind, nAccount);
            vecRows.push_back({.strText = Pages_Translate(pszName), .strDetail = OnOrOff(bOn), .nId = eKind});
        }
        return vecRows;
    };
    const auto fnOpen = [=](CListPage&, const ListRow& row) {
        OpenDiversionForm(row.strText, [&](CSettingsForm& form) {
            return DescribeForward(form, static_cast<ForwardType>(row.nId), nAccount);
        });
    };
    Pages_OpenList({.strTitle = account.strText, .fnRows = fnRows, .cmdOpen = {"Enter", fnOpen}});
}

ListSpec CustomForwardList()
{
    return AccountSwitchList(
        "Call Forward", [](int nId) { return CCallForwardController::GetInstance()->IsForwardEnable(FWD_ALL, nId); },
        OpenAccountForwardKinds);
}

bool IsAccountDndOn(int nAccount)
{
    DndData data;
    return CDndController::GetInstance()->GetDndData(&data, nAccount) && data.m_bEnable;
}

ListSpec CustomDndList()
{
    return AccountSwitchList("DND", IsAccountDndOn, [](const ListRow& row) {
        OpenDiversionForm(row.strText, [&](CSettingsForm& form) { return DescribeDnd(form, row.nId); });
    });
}

} // namespace

void RegisterDiversionPages()
{
    RegisterForms({
        {"call_forward_always_forward", "Always Forward", PhoneForwardPage<FWD_ALWAYS>},
        {"call_forward_busy_forward", "Busy Forward", PhoneForwardPage<FWD_BUSY>},
        {"call_forward_no_answer_forward", "No Answer Forward", PhoneForwardPage<FWD_NO_ANSWER>},
        {"call_forward_option", "Forward Options", InternationalForwardPage},
        {"dnd", "DND", [](CSettingsForm& form) { return DescribeDnd(form, WHOLE_PHONE); }},
    });
    RegisterList("call_forward_for_custom", CustomForwardList);
    RegisterList("dnd_custom", CustomDndList);
}
