#pragma once

#include <board/BoardSimulator.h>
#include <firstboot/ZeroApi.h>
#include <firstbootview/InitwizUI.h>
#include <kva/Clock.h>
#include <phonesupport/PhoneFixture.h>
#include <phonesupport/Spy.h>
#include <protocol/SystemMessages.h>
#include <windowmgr/UIManager.h>

#include <memory>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A new phone, which opens on the setup. `Initwiz_OpenDlg` and `kvaSleep` are spied on.
class SetupFixture : public PhoneFixture
{
protected:
    static constexpr char NETWORK_PAGE[] = "OpenPage(zero_network_list.xml)";

    SetupFixture() { configParser_SetConfigInt(cfg::ForbidZeroSwitch, 0); }

    /// The names of the pages opened so far, with '!' after those that were painted at once.
    static std::vector<std::string> PagesOpened();
    static void ChangeBoard(const std::function<void(BoardSimulator::Inputs&)>& fnChange);
    static int Int(const char* pszKey) { return configParser_GetConfigInt(pszKey); }
    static std::string Text(const char* pszKey) { return configParser_GetConfigString(pszKey); }
    static int AutopNow();

    /// Moves to a row of a form, and picks or types the value.
    void Pick(const std::string& strRow, const std::string& strChoice);
    void Fill(const std::string& strRow, const std::string& strText);
    /// From the start page, changing nothing, up to where provisioning starts.
    void AcceptEveryPage();
    /// From now on, the presses of these keys that the setup passes on to the main window's key handlers.
    std::shared_ptr<std::vector<int>> WatchPassedKeys(std::vector<int> vecKeys);
    bool IsIdle();
};
