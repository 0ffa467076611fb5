#include <dirquery/LdapApi.h>

#include <dirquery/LdapController.h>

using NS_LDAP::CLdapController;

bool Ldap_Init()
{
    return CLdapController::GetInstance() != nullptr;
}

void Ldap_Final()
{
    CLdapController::ReleaseInstance();
}

bool Ldap_SearchAsync(const std::string& strKey, int nFromIndex, int nCount, NS_TA::CTaskActionCallbackBase* pReceiver,
                      void* pThread)
{
    return CLdapController::GetInstance()->SearchAsync(strKey, nFromIndex, nCount, pReceiver, pThread);
}

bool Ldap_IsOn()
{
    return CLdapController::GetInstance()->IsOn();
}

void Ldap_SetStatus(bool bOn)
{
    CLdapController::GetInstance()->SetStatus(bOn);
}

std::string Ldap_GetName()
{
    return CLdapController::GetInstance()->GetName();
}

void Ldap_SetName(const std::string& strName)
{
    CLdapController::GetInstance()->SetName(strName);
}

bool Ldap_IsCallInSearchOn()
{
    return CLdapController::GetInstance()->IsCallInSearchOn();
}

void Ldap_SetCallInSearch(bool bOn)
{
    CLdapController::GetInstance()->SetCallInSearch(bOn);
}

bool Ldap_IsCallOutSearchOn()
{
    return CLdapController::GetInstance()->IsCallOutSearchOn();
}

void Ldap_SetCallOutSearch(bool bOn)
{
    CLdapController::GetInstance()->SetCallOutSearch(bOn);
}
