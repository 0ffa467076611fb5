#pragma once

#include <string>

namespace NS_IDLESCREEN
{

/// The logic behind the idle screen. GUI thread only.
class CIdleScreenController
{
public:
    static CIdleScreenController* GetInstance();

    /// The chosen wallpaper, or the default one when its file is gone.
    std::string GetCurrentWallpaper() const;
    bool EnterMainMenu() const;
    /// Makes the next or previous usable account the default, wrapping round. False if there is no other.
    bool SwitchDefaultAccount(bool bNext);
    /// Starts provisioning, from the server of the dial code that was matched last if that has one.
    void LaunchAutoProvision();
    /// Keeps the pop-up of a status item from coming up.
    void ClearPopupFlag(int nStatusId);
};

} // namespace NS_IDLESCREEN
