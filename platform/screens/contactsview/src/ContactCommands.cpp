/*
 * Decides what becomes of a picked number: it is dialled or, in select mode, handed to the
 * callback from DM_SetSelectMode(). One CSelectMode object, shared by the directory pages, holds
 * that callback. DirectoryPage_Open() puts its pages into one group, so that DM_ExitDirectory()
 * can close them together, and reports them to the select mode, which ties itself to the first.
 * ChooseNumber() narrows several numbers down to one before UseNumber() acts on it.
 */
#include "ContactCommands.h"

#include <contacts/ContactGeneralModel.h>
#include <contactsview/DirectoryUI.h>
#include <sundry/ContactError.h>

using NS_DIRECTORY::CContactGeneralModel;

namespace
{

constexpr char DIRECTORY_PAGE_GROUP[] = "directory";

/// Select mode lasts while the first page opened in it does, so a user who backs out leaves no callback behind.
class CSelectMode
{
public:
    void Set(CMenuCallback* pCallback)
    {
        m_pCallback = pCallback;
        // Otherwise a new callback would stay tied to the first page of the previous selection and
        // be dropped when that page closed.
        m_fnProbeFirstPage = nullptr;
    }

    void OnPageOpened(CPage& page)
    {
        // Later pages, such as the choice between numbers, leave the probe alone, so closing them
        // does not end the mode.
        if (GetCallback() != nullptr && !m_fnProbeFirstPage)
            m_fnProbeFirstPage = page.WhileOpen([this] { m_bFirstPageOpen = true; });
    }

    CMenuCallback* GetCallback()
    {
        // The probe sets the flag only if its page is still open, so a flag that stays false means
        // that the user has left. Before a first page opens there is no probe, and the callback is
        // kept.
        if (m_fnProbeFirstPage)
        {
            m_bFirstPageOpen = false;
            m_fnProbeFirstPage();
            if (!m_bFirstPageOpen)
                Set(nullptr);
        }
        return m_pCallback;
    }

private:
    CMenuCallback* m_pCallback = nullptr;
    std::function<void()> m_fnProbeFirstPage;
    bool m_bFirstPageOpen = false;
};

CSelectMode g_selectMode;

void UseNumber(const std::string& strName, const std::string& strNumber, int nAccountId)
{
    if (CMenuCallback* pCallback = g_selectMode.GetCallback())
    {
        // The callback was fetched beforehand because this call clears it. Closing first also lets
        // the callback start a new selection, which a later exit would wipe out.
        DM_ExitDirectory();
        pCallback->OnContactPicked(strName, strNumber);
    }
    else if (!CContactGeneralModel::CallOut(strNumber, strName, nAccountId))
        Pages_ShowNote("Cannot place the call");
}

} // namespace

void DM_SetSelectMode(bool bOn, CMenuCallback* pCallback)
{
    g_selectMode.Set(bOn ? pCallback : nullptr);
}

void DM_ExitDirectory()
{
    g_selectMode.Set(nullptr);
    Pages_CloseGroup(DIRECTORY_PAGE_GROUP);
}

CListPage& DirectoryPage_Open(ListSpec spec)
{
    CListPage& page = Pages_OpenList(std::move(spec));
    page.SetGroup(DIRECTORY_PAGE_GROUP);
    g_selectMode.OnPageOpened(page);
    return page;
}

std::string ChooseNumberLabel()
{
    return g_selectMode.GetCallback() != nullptr ? "Select" : "Send";
}

void ChooseNumber(const std::string& strName, std::vector<std::string> vecNumbers, int nAccountId)
{
    // The counts below must be of usable numbers: {"", "201", ""} shrinks to one entry, which is
    // used without asking.
    std::erase(vecNumbers, "");
    if (vecNumbers.empty())
        return Pages_ShowNote("This contact has no number");
    if (vecNumbers.size() == 1)
        return UseNumber(strName, vecNumbers.front(), nAccountId);

    std::vector<ListRow> vecRows;
    for (const std::string& strNumber : vecNumbers)
        vecRows.push_back({.strText = strNumber, .nId = static_cast<int>(vecRows.size())});
    const auto fnUse = [=](CListPage& page, const ListRow& row) {
        page.Close();
        UseNumber(strName, row.strText, nAccountId);
    };
    DirectoryPage_Open(
        {.fnRows = [vecRows](const std::string&) { return vecRows; }, .cmdOpen = {ChooseNumberLabel(), fnUse}})
        .SetPageTitle(strName);
}

bool ReportContactEdit(bool bAccepted)
{
    const CContactGeneralModel* pModel = CContactGeneralModel::GetInstance();
    if (!bAccepted)
        Pages_ShowNote(CommonUnits_RGetStringByErrorId(CommonUnits_SetErrorId(CONTACT_ERR_NONE)));
    else if (pModel->MyGetContactDirty() || pModel->MyGetGroupDirty())
        Pages_ShowNote("The contacts could not be saved");
    return bAccepted;
}
