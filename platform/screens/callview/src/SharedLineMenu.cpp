// The list of a shared line's calls, from which the user takes one over or joins it.

#include <callview/TalkUI.h>

#include <baseview/ListPage.h>
#include <callcore/ScreenExchange.h>
#include <callcore/TalkLogic.h>
#include <kva/Timer.h>
#include <lines/Account.h>
#include <padlock/KeyGuard.h>
#include <sharedline/SharedLineData.h>

#include <algorithm>

namespace
{

struct SharedCallText
{
    BLF_STATUS_CODE eStatus;
    const char* pszState;
};

/// A call in any other state, which is a private hold, is not listed.
constexpr SharedCallText SHARED_CALL_TEXTS[] = {
    {CN_SCA_STATUS_ALERTING, "Ringing"},
    {CN_SCA_STATUS_ACTIVE, "Talking"},
    {CN_SCA_STATUS_HELD, "Hold"},
    {CN_SCA_STATUS_BRIDGE_ACTIVE, "Bridged"},
    {CN_SCA_STATUS_BRIDGE_HELD, "Bridge on Hold"},
};

std::vector<ListRow> MakeSharedCallRows(const std::vector<SCA_Info>& vecCalls)
{
    std::vector<ListRow> vecRows;
    for (const SCA_Info& call : vecCalls)
    {
        const auto* pText = std::find_if(std::begin(SHARED_CALL_TEXTS), std::end(SHARED_CALL_TEXTS),
                                         [&](const SharedCallText& text) { return text.eStatus == call.eStatus; });
        if (pText == std::end(SHARED_CALL_TEXTS))
            continue;

        const chString& strWho = call.strDisplayName.IsEmpty() ? call.strUri : call.strDisplayName;
        vecRows.push_back({.strText = std::to_string(call.nIndex) + ". " + strWho.c_str(),
                           .strDetail = Pages_Translate(pText->pszState),
                           .nId = call.nIndex});
    }
    return vecRows;
}

class CSharedLineMenu
{
public:
    void Show(const ScaMenuData& data);
    bool IsOpen() const { return m_pPage != nullptr; }
    void Close();

private:
    void Open();
    void GoToCall(int nIndex);

    CListPage* m_pPage = nullptr;
    int m_nAccountId = INVALID_ACCOUNT_ID;
    std::vector<ListRow> m_vecRows;
    chThreadTimer m_timerClose;
};

CSharedLineMenu g_sharedLineMenu;

void CSharedLineMenu::Show(const ScaMenuData& data)
{
    m_nAccountId = data.pAccount->GetAccountId();
    m_vecRows = MakeSharedCallRows(*data.pCalls);
    if (IsOpen())
        m_pPage->Reload();
    else
        Open();

    m_pPage->SetPageTitle(Pages_Translate("Shared Line") + " " + data.pAccount->GetLabel());
    m_timerClose.KillTimer();
    if (data.nShowTimeMs > 0)
        m_timerClose.SetSingleShot(data.nShowTimeMs, [this] { Close(); });
}

void CSharedLineMenu::Close()
{
    if (IsOpen())
        m_pPage->Close();
}

void CSharedLineMenu::Open()
{
    const auto newCall = [this](CListPage& page, const ListRow&) {
        page.Close();
        talkLogic_EnterDialUI("", m_nAccountId);
    };
    m_pPage = &Pages_OpenList({
        .fnRows = [this](const std::string&) { return m_vecRows; },
        .cmdOpen = {"Select", [this](CListPage&, const ListRow& row) { GoToCall(row.nId); }},
        .vecKeys = {{"New Call", newCall, false}},
    });
    m_pPage->OnClose([this] {
        m_pPage = nullptr;
        m_timerClose.KillTimer();
    });
}

void CSharedLineMenu::GoToCall(int nIndex)
{
    if (!keyGuard_IsEnableModuld(KGM_DSSKEY, nullptr))
        return;

    Close();
    DataLogic2UI ownCall;
    talkLogic_GetDataByAccountBlaIndex(m_nAccountId, nIndex, ownCall);
    if (ownCall.iSessionID != NO_SESSION_ID)
        talkLogic_SetFocusSessionByID(ownCall.iSessionID);
    else
        talkLogic_CallOutBySCALine(m_nAccountId, nIndex);
}

} // namespace

void talkUI_EnterSCAMenu(void* pStatus)
{
    const auto* pData = static_cast<const ScaMenuData*>(pStatus);
    if (pData != nullptr && pData->pCalls != nullptr && pData->pAccount != nullptr)
        g_sharedLineMenu.Show(*pData);
}

bool talkUI_IsExistSCAMenu()
{
    return g_sharedLineMenu.IsOpen();
}

void talkUI_ExitSCAMenu()
{
    g_sharedLineMenu.Close();
}
