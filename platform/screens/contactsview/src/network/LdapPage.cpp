#include "NetworkPages.h"

#include "../ContactCommands.h"

#include <contactsview/DirectoryUI.h>
#include <dirquery/LdapApi.h>
#include <workers/LdapAction.h>
#include <workers/TaskActionCallbackBase.h>

namespace
{

constexpr char LDAP_PROMPT[] = "Enter a name or a number";

/// The hits of what has been typed last. It lives as long as its page.
class CLdapPageSearch : public NS_TA::CTaskActionCallbackBase
{
public:
    const std::vector<ListRow>& GetRows() const { return m_vecRows; }

    void Start(CListPage& page, const std::string& strKey)
    {
        m_strKey = strKey;
        m_vecRows.clear();
        m_fnShow = page.WhileOpen([this, &page] {
            page.SetEmptyText(m_bFailed ? "The directory does not answer" : "No contacts");
            page.Reload();
        });

        page.SetEmptyText(strKey.empty() ? LDAP_PROMPT : "Searching...");
        if (!strKey.empty() && !Ldap_SearchAsync(strKey, 0, 0, this, nullptr))
            page.SetEmptyText("No directory is configured");
    }

    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override
    {
        const auto& answer = static_cast<NS_TA::CLdapAction&>(*pAction);
        if (answer.GetNumber() != m_strKey)
            return;

        m_bFailed = !answer.IsOperationSucceed();
        m_vecRows.clear();
        for (const NS_TA::LDAPITEMINFO& hit : answer.GetDataList())
            m_vecRows.push_back({.strText = hit.strName, .strDetail = hit.strNumber, .strId = hit.strNumber});
        m_fnShow();
    }

private:
    std::string m_strKey;
    std::vector<ListRow> m_vecRows;
    bool m_bFailed = false;
    std::function<void()> m_fnShow;
};

bool OpenLdapPage(const SubMenuData&)
{
    const auto pSearch = std::make_shared<CLdapPageSearch>();
    const auto fnAdd = [](CListPage&, const ListRow& row) { DM_AddContact(row.strText, row.strId, false); };
    const auto fnBlock = [](CListPage&, const ListRow& row) { DM_AddContact(row.strText, row.strId, true); };
    DirectoryPage_Open(
        {.fnRows = [pSearch](const std::string&) { return pSearch->GetRows(); },
         .cmdOpen = {ChooseNumberLabel(),
                     [](CListPage&, const ListRow& row) { ChooseNumber(row.strText, {row.strId}); }},
         .vecOptions = {{"Add to Contacts", fnAdd}, {"Add to Blacklist", fnBlock}},
         .bSearch = true,
         .fnOnSearch = [pSearch](CListPage& page, const std::string& strKey) { pSearch->Start(page, strKey); },
         .strEmptyText = LDAP_PROMPT})
        .SetPageTitle(Ldap_GetName());
    return true;
}

} // namespace

void RegisterLdapPage()
{
    Pages_Register("ldap", OpenLdapPage);
    // The directory menu's entry; a menu of this one page would only cost a key press.
    Pages_Register("ldpa_contact_list.xml", OpenLdapPage);
}

bool DM_EnterLDAPDir(int, bool, bool)
{
    return Ldap_IsOn() && Pages_Open(SubMenuData("OpenSubPage(ldap)"));
}
