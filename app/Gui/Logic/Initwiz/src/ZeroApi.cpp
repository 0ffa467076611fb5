#include <firstboot/ZeroApi.h>

#include "ZeroController.h"

void zero_Enter(bool bLaunched)
{
    const auto pController = CZeroController::GetInstance();
    pController->SetZeroLaunched(bLaunched);
    pController->Enter();
}

void zero_EnterNextStage(const std::string& strPage, const std::string& strAction)
{
    CZeroController::GetInstance()->EnterNextStage(strPage, strAction);
}

void zero_SetRedirectData(std::string strUserName, std::string strPassword)
{
    CZeroController::GetInstance()->SetRedirectData(strUserName, strPassword);
}

void zero_Exit()
{
    CZeroController::GetInstance()->Exit();
    CZeroController::ReleaseInstance();
}
