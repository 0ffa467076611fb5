#include <homeview/IdleScreenController.h>

NS_IDLESCREEN::CIdleScreenController* NS_IDLESCREEN::CIdleScreenController::GetInstance()
{
    static CIdleScreenController s_instance;
    return &s_instance;
}

bool NS_IDLESCREEN::CIdleScreenController::EnterMainMenu() const
{
    return false;
}

bool NS_IDLESCREEN::CIdleScreenController::SwitchDefaultAccount(bool)
{
    return false;
}

void NS_IDLESCREEN::CIdleScreenController::LaunchAutoProvision() {}

std::string NS_IDLESCREEN::CIdleScreenController::GetCurrentWallpaper() const
{
    return {};
}

void NS_IDLESCREEN::CIdleScreenController::ClearPopupFlag(int) {}
