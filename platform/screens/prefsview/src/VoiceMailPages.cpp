#include <prefsview/SettingUI.h>

#include "SettingsPages.h"

#include <baseview/BaseUI.h>
#include <misc/Text.h>
#include <prefs/VoiceMailController.h>

using namespace NS_SETTING;

namespace
{

CVoiceMailController& VoiceMail()
{
    return *CVoiceMailController::GetInstance();
}

/// By account id.
std::vector<VoiceMailInfoData> Mailboxes()
{
    VoiceMailInfoListData list;
    VoiceMail().GetInfoList(&list);
    return {list.m_listData.begin(), list.m_listData.end()};
}

bool VoiceMailNumbersPage(CSettingsForm& form)
{
    auto& list = form.Record<VoiceMailConfigListData>();
    VoiceMail().GetConfigList(&list);

    const std::vector<std::string> vecLines = LineLabels();
    auto itLine = vecLines.begin();
    for (VoiceMailConfigData& mailbox : list.m_listData)
        form.Text(*itLine++, mailbox.m_strNumber, EDIT_TYPE_PHONE_NUMBER);
    return form.SaveWith([&] { VoiceMail().SetConfigList(list); });
}

std::vector<ListRow> MailboxRows(const std::string&)
{
    std::vector<ListRow> vecRows;
    int nAccountId = 0;
    for (const VoiceMailInfoData& mailbox : Mailboxes())
    {
        if (IsRegisteredState(mailbox.m_nLineState))
            vecRows.push_back(
                {.strText = mailbox.m_strDisplayName,
                 .strDetail = CommonAPI_FormatString("%d %s, %d %s", mailbox.m_nUnRead, Pages_Translate("new").c_str(),
                                                     mailbox.m_nRead, Pages_Translate("old").c_str()),
                 .nId = nAccountId});
        ++nAccountId;
    }
    return vecRows;
}

ListSpec MailboxList()
{
    return {.strTitle = "Voice Mail",
            .fnRows = MailboxRows,
            .cmdOpen = {"Connect", [](CListPage&, const ListRow& row) { SettingUI_VoiceMailCallOut(row.nId); }},
            .strEmptyText = "No registered account"};
}

} // namespace

void RegisterVoiceMailPages()
{
    RegisterForms({{"set_voice_mail", "Voice Mail Numbers", VoiceMailNumbersPage}});
    RegisterList("view_voice_mail", MailboxList,
                 {SETTING_NOTIFY_VOICE_MAIL, SETTING_NOTIFY_VOICE_MAIL_COUNT, ACCOUNT_STATUS_CHANGED});
}

bool SettingUI_VoiceMailCallOut(int iAccountId)
{
    const std::vector<VoiceMailInfoData> vecMailboxes = Mailboxes();
    const auto uIndex = static_cast<size_t>(iAccountId);
    if (uIndex >= vecMailboxes.size() || !IsRegisteredState(vecMailboxes[uIndex].m_nLineState))
        return false;
    if (vecMailboxes[uIndex].m_strNumber.empty())
        return BaseUI_CreateSubPage("OpenSubPage(set_voice_mail)", 0);

    VoiceMail().ClickInfoByIndex(iAccountId);
    return true;
}
