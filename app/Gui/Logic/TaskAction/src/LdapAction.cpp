#include <workers/LdapAction.h>

#include <misc/CharField.h>
#include <misc/Text.h>

namespace NS_TA
{
namespace
{

constexpr size_t kMaxKeyLength = 49;
constexpr zenvoro_ldap_time_limit kResultTimeLimit{.nSeconds = 15, .nMicroseconds = 0};

bool ComesBefore(const LDAPITEMINFO& first, const LDAPITEMINFO& second)
{
    const int nByName = CompareNoCase(first.strName, second.strName);
    return (nByName != 0 ? nByName : CompareNoCase(first.strNumber, second.strNumber)) < 0;
}

} // namespace

CLdapAction::~CLdapAction()
{
    Final();
}

bool CLdapAction::Exec()
{
    return IsRead() ? Read() : Finish(TA_LDAP_WRITE_NOT_SUPPORTED);
}

bool CLdapAction::Read()
{
    m_listResult.clear();
    if (!Init())
        return Finish(TA_LDAP_NOT_BOUND);
    if (m_strKey.empty())
        return Finish(TA_LDAP_EMPTY_KEY);
    if (m_strKey.size() > kMaxKeyLength || zenvoro_ldap_search(&m_handle, &m_parameters, m_strKey) == 0)
        return Finish(TA_LDAP_SEARCH_FAILED);

    zenvoro_ldap_node* pFirst = nullptr;
    if (zenvoro_ldap_result(&m_handle, m_parameters.nMessageId, &kResultTimeLimit, &pFirst) == 0)
        return Finish(TA_LDAP_NO_RESULT);

    for (const zenvoro_ldap_node* pNode = pFirst; pNode != nullptr; pNode = pNode->pNext)
        m_listResult.push_back({std::string(FieldText(pNode->szName)), std::string(FieldText(pNode->szNumber))});
    zenvoro_ldap_memfree(pFirst);
    if (m_bSort)
        m_listResult.sort(ComesBefore);

    MyUnBind();
    return Finish(TA_NO_ERROR);
}

bool CLdapAction::MyBind()
{
    if (m_handle == nullptr)
        zenvoro_ldap_bind(&m_handle);
    return m_handle != nullptr;
}

bool CLdapAction::MyUnBind()
{
    const bool bRefused = m_handle != nullptr && zenvoro_ldap_ubind(&m_handle) != 0;
    m_parameters.nMessageId = 0;
    return bRefused;
}

} // namespace NS_TA
