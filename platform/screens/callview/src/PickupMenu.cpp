// The list of watched parties that ring. The key library keeps the entries; this shows them and places the call.

#include <callview/TalkUI.h>

#include <baseview/ListPage.h>
#include <callcore/TalkLogic.h>
#include <keypanel/DssKeyApi.h>
#include <keypanel/DssKeyBLFBase.h>
#include <keypanel/DssKeyManager.h>
#include <lines/LineState.h>
#include <lines/Lines.h>
#include <padlock/KeyGuard.h>

namespace
{

CListPage* g_pPickupPage = nullptr;

std::vector<ListRow> GetPickupRows(const std::string&)
{
    ZVList<std::string> listLines;
    dsskey_GetPickupMenuList(listLines);

    std::vector<ListRow> vecRows;
    for (const std::string& strLine : listLines)
        vecRows.push_back({.strText = strLine, .strId = strLine});
    return vecRows;
}

/// Rows are told apart by their text, so that the choice stays on its party while others come and go.
bool FindPickupEntry(const ListRow& row, key_status& status)
{
    int nIndex = 0;
    for (const ListRow& other : GetPickupRows({}))
    {
        if (other.strId == row.strId)
            break;
        ++nIndex;
    }
    return dsskey_GetPickupMenuItem(status, nIndex);
}

void PickUpAt(const CDssKeyBLFBase& key)
{
    if (key.GetRemoteStatus() == CN_BLF_STATUS_RINGING)
    {
        dsskey_OnDssKeyClick(key.GetKeyInfo());
        return;
    }

    // The key of a party that also talks would barge in instead.
    CallOut_Param param;
    param.eCalloutType = TALK_CALLOUT_DIRECTED_PICKUP;
    talkLogic_CallOut(acc_GetPickupCodeByType(key.GetLineID(), PICKUP_DIRECTED) + key.GetValue(), "", key.GetLineID(),
                      &param);
}

void OnPickupChosen(CListPage& page, const ListRow& row)
{
    key_status status{};
    if (!FindPickupEntry(row, status) || !keyGuard_IsEnableModuld(KGM_DSSKEY, nullptr))
        return;

    page.Close();
    const auto* pKey = dynamic_cast<CDssKeyBLFBase*>(GetDsskeyManagerInstance()->GetDsskeyInfoByKeyIndex(status.nKey));
    if (pKey != nullptr && !pKey->GetValue().empty())
        PickUpAt(*pKey);
}

} // namespace

void talkUI_EnterPickupMenu()
{
    if (g_pPickupPage != nullptr)
    {
        g_pPickupPage->Reload();
        return;
    }

    g_pPickupPage = &Pages_OpenList({
        .strTitle = "Call Pickup",
        .fnRows = GetPickupRows,
        .cmdOpen = {"Pick Up", OnPickupChosen},
    });
    g_pPickupPage->OnClose([] { g_pPickupPage = nullptr; });
    g_pPickupPage->OnBack([] {
        dsskey_CancelPickupMenuShow();
        talkUI_ExitPickupMenu();
    });
}

void talkUI_UpdatePickupMenu()
{
    if (g_pPickupPage != nullptr)
        g_pPickupPage->Reload();
}

void talkUI_ExitPickupMenu()
{
    if (g_pPickupPage != nullptr)
        g_pPickupPage->Close();
}
