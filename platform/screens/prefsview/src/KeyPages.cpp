// The programmable keys: a list for each kind of panel, and one form for any key.

#include "SettingsPages.h"

#include <baseview/BaseUI.h>
#include <keypanel/DssKeyApi.h>
#include <keypanel/DssKeyLogicData.h>
#include <misc/ClickAction.h>
#include <prefs/DssKeyController.h>
#include <protocol/SystemMessages.h>

#include <algorithm>

using namespace NS_SETTING;

namespace
{

constexpr char TYPE_ROW[] = "Type";
constexpr char EVENT_ROW[] = "Key Event";
constexpr int AUTO_LINE = -1;
constexpr int LAST_GROUP = 99;

// Which rows a type has. Every type but "N/A" has a label.
constexpr DssKey_Type TYPES_WITH_LINE[] = {
    DT_LINE,         DT_SHARE_LINE, DT_SPEED_DIAL, DT_INTERCOM,      DT_BLF,     DT_BLF_LIST, DT_PICKUP,
    DT_GROUP_PICKUP, DT_CALL_PARK,  DT_VOICE_MAIL, DT_RETRIEVE_PARK, DT_MEET_ME, DT_ACD,
};
constexpr DssKey_Type TYPES_WITH_GROUP[] = {DT_XML_GROUP, DT_LOCAL_GROUP, DT_BROADSOFT_GROUP};
constexpr DssKey_Type TYPES_WITH_NUMBER[] = {
    DT_SHARE_LINE, DT_SPEED_DIAL, DT_INTERCOM,      DT_BLF,     DT_PICKUP,           DT_GROUP_PICKUP,
    DT_CALL_PARK,  DT_VOICE_MAIL, DT_RETRIEVE_PARK, DT_MEET_ME, DT_FORWARD,          DT_TRANSFER,
    DT_CONFERENCE, DT_DTMF,       DT_PREFIX,        DT_PAGING,  DT_DISPOSITION_CODE, DT_EMERGENCY_ESCALATION,
};
constexpr DssKey_Type TYPES_WITH_URL[] = {DT_URL, DT_URL_RECORD, DT_XML_BROWSER};
constexpr DssKey_Type TYPES_WITH_EXTENSION[] = {DT_BLF, DT_INTERCOM, DT_MEET_ME};

CDssKeyController& Keys()
{
    return *CDssKeyController::GetInstance();
}

std::vector<std::string> ChoiceNames(int nCount, bool bKeyEvents)
{
    std::vector<std::string> vecNames;
    for (int nPosition = 0; nPosition < nCount; ++nPosition)
    {
        const std::string strName = Keys().GetDssKeyNameByType(nPosition, bKeyEvents);
        vecNames.push_back(strName.empty() ? EVENT_ROW : strName);
    }
    return vecNames;
}

template <size_t N>
CSettingsForm::Condition TypeIsOneOf(const DssKey_Type (&types)[N])
{
    return [&types](const CFormPage& page) {
        const bool bKeyEvent = page.Int(TYPE_ROW) == KEY_POSITION_EVENT;
        const std::string strName = Keys().GetDssKeyNameByType(page.Int(bKeyEvent ? EVENT_ROW : TYPE_ROW), bKeyEvent);
        return std::find(types, types + N, Keys().GetDssKeyType(strName)) != types + N;
    };
}

void AddKeyRows(CSettingsForm& form, DssKeyData& data, bool bLineKey)
{
    std::vector<std::string> vecLines = LineLabels();
    vecLines.insert(vecLines.begin(), "Auto");

    form.Choice(TYPE_ROW, data.m_iType, ChoiceNames(KEY_TYPE_LIST_SIZE, false));
    form.When(TYPE_ROW, KEY_POSITION_EVENT).Choice(EVENT_ROW, data.m_iKeyEvent, ChoiceNames(KEY_EVENT_LIST_SIZE, true));
    form.When(TypeIsOneOf(TYPES_WITH_LINE)).Choice("Account", data.m_iLine, vecLines, AUTO_LINE);
    form.When(TypeIsOneOf(TYPES_WITH_GROUP)).Level("Group", data.m_iLine, 0, LAST_GROUP);
    form.When(TypeIsOneOf(TYPES_WITH_NUMBER)).Text("Value", data.m_strValue, EDIT_TYPE_PHONE_NUMBER);
    form.When(TypeIsOneOf(TYPES_WITH_URL)).Text("URL", data.m_strValue, EDIT_TYPE_ANY);
    form.When(TypeIsOneOf(TYPES_WITH_EXTENSION)).Text("Extension", data.m_strExtension, EDIT_TYPE_PHONE_NUMBER);
    if (bLineKey)
        form.When(TYPE_ROW, KEY_POSITION_LINE).Choice("Page Lock", data.m_eLockType, {"Default", "Float", "Lock"});
    form.When([](const CFormPage& page) { return page.Int(TYPE_ROW) != KEY_POSITION_NONE; });
    form.Text("Label", data.m_strLabel);
}

bool KeyPage(CSettingsForm& form)
{
    const int nExpIndex = form.Request().m_nReserved1;
    auto& data = form.Record<DssKeyData>();
    if (!Keys().GetDssKeyDataByClickAction(&data, form.Action(), nExpIndex))
        return false;

    // The value of a line is only its lock type, and its position decides whether it can be locked across the pages.
    if (data.m_iType == KEY_POSITION_LINE)
        data.m_strValue.clear();
    data.m_strLabel = Keys().GetStoredLabel(form.Action(), nExpIndex);
    data.m_iIndex = CommonAPI_ParseIdByClickAction(form.Action(), "line_key_item_x");

    AddKeyRows(form, data, data.m_iIndex >= 0);
    return form.TrySaveWith([&, nExpIndex](CFormPage& page) {
        return !page.IsChanged() || Keys().SetDssKeyDataByClickAction(data, form.Action(), nExpIndex) ||
               page.Refuse("Save failed");
    });
}

/// A row's ids are the page name of its key and the expansion index.
void AddPanelRows(std::vector<ListRow>& vecRows, DSSKEY_MODULE_TYPE eModule, int nExpIndex, const char* pszPage)
{
    std::list<DssKeyLogicData> listKeys;
    dsskey_GetDataForUI(eModule, 0, DSSKEYINFO::KEYS_PER_EXP_MODULE, listKeys, nExpIndex);

    const std::string strPanel = nExpIndex >= 0 ? std::to_string(nExpIndex + 1) + '.' : "";
    for (const DssKeyLogicData& key : listKeys)
    {
        int nPosition = -1;
        const bool bKeyEvent = Keys().MapDssKeyTypeToUI(key.eKeyType, nPosition);
        const std::string strNumber = std::to_string(key.iDsskeyID + 1);
        vecRows.push_back({.strText = Pages_Translate("Key") + ' ' + strPanel + strNumber,
                           .strDetail = Pages_Translate(Keys().GetDssKeyNameByType(nPosition, bKeyEvent)),
                           .nId = nExpIndex,
                           .strId = pszPage + strNumber});
    }
}

ListSpec KeyList(const char* pszTitle, void (*pfnAddRows)(std::vector<ListRow>& vecRows))
{
    const auto fnRows = [=](const std::string&) {
        std::vector<ListRow> vecRows;
        pfnAddRows(vecRows);
        return vecRows;
    };
    const auto fnEdit = [](CListPage&, const ListRow& row) {
        BaseUI_CreateSubPage("OpenSubPage(" + row.strId + ')', row.nId);
    };
    return {.strTitle = pszTitle, .fnRows = fnRows, .cmdOpen = {"Edit", fnEdit}, .strEmptyText = "No keys"};
}

ListSpec LineKeyList()
{
    return KeyList("Line Keys", [](auto& vecRows) { AddPanelRows(vecRows, DMT_LINEKEY, -1, "line_key_item_"); });
}

ListSpec MemoryKeyList()
{
    return KeyList("Memory Keys", [](auto& vecRows) { AddPanelRows(vecRows, DMT_MEMKEY, -1, "memory_key_item_"); });
}

ListSpec ExpansionKeyList()
{
    return KeyList("Expansion Keys", [](auto& vecRows) {
        for (int nExpIndex = 0; nExpIndex < dsskey_GetEXPNum(); ++nExpIndex)
            AddPanelRows(vecRows, dsskey_GetEXPType(), nExpIndex, "expand_key_item_");
    });
}

} // namespace

void RegisterKeyPages()
{
    RegisterForms({
        {"line_key_item_*", "Line Key", KeyPage},
        {"memory_key_item_*", "Memory Key", KeyPage},
        {"expand_key_item_*", "Expansion Key", KeyPage},
    });

    // An edited key is loaded again only after its form has closed.
    RegisterList("line_keys", LineKeyList, {BROAD_MSG_CONFIG_CHANGE});
    RegisterList("memory_keys", MemoryKeyList, {BROAD_MSG_CONFIG_CHANGE});
    RegisterList("expand_keys", ExpansionKeyList, {BROAD_MSG_CONFIG_CHANGE});
}
