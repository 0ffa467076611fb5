#include <dirquery/LdapController.h>

#include "LdapModel.h"

#include <callcore/TalkLogic.h>

namespace NS_LDAP
{

CLdapController* CLdapController::m_pInst = nullptr;

CLdapController::CLdapController() : m_pModel(std::make_unique<CLdapModel>()) {}

CLdapController::~CLdapController() = default;

CLdapController* CLdapController::GetInstance()
{
    if (m_pInst == nullptr)
        m_pInst = new CLdapController;
    return m_pInst;
}

void CLdapController::ReleaseInstance()
{
    delete std::exchange(m_pInst, nullptr);
}

bool CLdapController::LoadLADPconfig()
{
    return m_pModel->LoadLADPconfig();
}

void CLdapController::SetCallBackThread(void* pThread)
{
    m_pModel->SetCallBackThread(pThread);
}

bool CLdapController::SearchAsync(const std::string& strKey, int nFromIndex, int nCount,
                                  NS_TA::CTaskActionCallbackBase* pReceiver, void* pThread)
{
    return m_pModel->SearchAsync(strKey, nFromIndex, nCount, pReceiver, pThread);
}

bool CLdapController::IsOn() const
{
    return m_pModel->IsOn();
}

void CLdapController::SetStatus(bool bOn)
{
    m_pModel->SetStatus(bOn);
}

std::string CLdapController::GetName() const
{
    return m_pModel->GetName();
}

void CLdapController::SetName(const std::string& strName)
{
    m_pModel->SetName(strName);
}

bool CLdapController::IsCallInSearchOn() const
{
    return m_pModel->IsCallInSearchOn();
}

void CLdapController::SetCallInSearch(bool bOn)
{
    m_pModel->SetCallInSearch(bOn);
}

bool CLdapController::IsCallOutSearchOn() const
{
    return m_pModel->IsCallOutSearchOn();
}

void CLdapController::SetCallOutSearch(bool bOn)
{
    m_pModel->SetCallOutSearch(bOn);
}

bool CLdapController::CallOut(const std::string& strNumber, const std::string& strName)
{
    return talkLogic_CallOut(strNumber, strName);
}

} // namespace NS_LDAP
