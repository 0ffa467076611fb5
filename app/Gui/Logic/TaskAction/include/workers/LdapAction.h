#pragma once

#include <dirclient/LdapClient.h>
#include <workers/TaskAction.h>

#include <list>
#include <string>

namespace NS_TA
{

struct LDAPITEMINFO
{
    std::string strName;
    std::string strNumber;

    bool operator==(const LDAPITEMINFO&) const = default;
};

/// One search of the LDAP directory, with the server and filters that the client library has been given.
class CLdapAction : public CTaskAction
{
public:
    CLdapAction() : CTaskAction(TA_REQUEST_LDAP) {}
    ~CLdapAction() override;

    bool Exec() override;

    /// Bind and unbind; both tell whether the action is bound afterwards. Exec() does this by itself.
    bool Init() { return MyBind(); }
    bool Final() { return MyUnBind(); }

    /// The search key, a name or a number of up to 49 bytes. It needs no escaping.
    void SetNumber(const std::string& strKey) { m_strKey = strKey; }
    std::string GetNumber() const { return m_strKey; }
    /// By name and then number, without regard to case.
    void SetSort(bool bSort) { m_bSort = bSort; }

    /// The page that the creator wants, and the size of the whole. They are only carried: a search lists all hits.
    void SetFromIndex(int nFromIndex) { m_parameters.nFromIndex = nFromIndex; }
    int GetFromIndex() const { return m_parameters.nFromIndex; }
    void SetCountToGet(int nCount) { m_parameters.nCountToGet = nCount; }
    int GetCountToGet() const { return m_parameters.nCountToGet; }
    void SetTotalCount(int nTotal) { m_parameters.nTotalCount = nTotal; }
    int GetTotalCount() const { return m_parameters.nTotalCount; }

    /// Writable, so that hits kept from an earlier search can be handed out in a fresh action.
    std::list<LDAPITEMINFO>& GetDataList() { return m_listResult; }
    const std::list<LDAPITEMINFO>& GetDataList() const { return m_listResult; }

private:
    bool Read();
    bool MyBind();
    bool MyUnBind();

    zenvoro_ldap_handle m_handle = nullptr;
    std::list<LDAPITEMINFO> m_listResult;
    std::string m_strKey;
    bool m_bSort = false;
    zenvoro_ldap_search_param m_parameters;
};

} // namespace NS_TA

extern "C"
{
    NS_TA::CLdapAction* TaskAction_CreateLdapAction();
    /// Drops the creator's reference and gives the number left; 0 for null.
    int TaskAction_DestroyLdapAction(NS_TA::CTaskAction* pAction);
}
