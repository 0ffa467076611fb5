#include "SetupFixture.h"

#include <baseview/BaseUI.h>
#include <kva/Registry.h>
#include <mainframe/MainWnd.h>
#include <paramdb/ConfigFiles.h>

/// For the spy's record of the calls.
void PrintTo(const SubMenuData& data, std::ostream* pStream)
{
    *pStream << data.m_strAction << " in mode " << data.m_eMode;
}

SPY_ON(bool, BaseUI_CreateSubPage, (const SubMenuData& data), (data))
SPY_ON(bool, Initwiz_OpenDlg, (const std::string& strPage, bool bRepaint), (strPage, bRepaint))
SPY_ON(void, zero_Exit, (), ())

namespace KVA_MiscHelper
{
SPY_ON(void, kvaSleep, (int nMilliseconds), (nMilliseconds))
}

std::vector<std::string> SetupFixture::PagesOpened()
{
    std::vector<std::string> vecPages;
    for (const std::string& strCall : Spy::Calls("Initwiz_OpenDlg"))
    {
        const size_t uStart = strCall.find('"') + 1;
        vecPages.push_back(strCall.substr(uStart, strCall.rfind('"') - uStart) +
                           (strCall.ends_with("true)") ? "!" : ""));
    }
    return vecPages;
}

void SetupFixture::ChangeBoard(const std::function<void(BoardSimulator::Inputs&)>& fnChange)
{
    BoardSimulator::Inputs inputs = BoardSimulator::GetInputs();
    fnChange(inputs);
    ASSERT_TRUE(BoardSimulator::SetInputs(inputs));
}

int SetupFixture::AutopNow()
{
    return kvaGetRegistryInt(cfg::kUserIni, "Zero", "bAutopNow");
}

void SetupFixture::Pick(const std::string& strRow, const std::string& strChoice)
{
    MoveTo(strRow);
    Choose(strChoice);
}

void SetupFixture::Fill(const std::string& strRow, const std::string& strText)
{
    MoveTo(strRow);
    Enter(strText);
}

void SetupFixture::AcceptEveryPage()
{
    for (const char* pszKey : {"OK", "Next", "Next"})
        PressSoftKey(pszKey);
}

std::shared_ptr<std::vector<int>> SetupFixture::WatchPassedKeys(std::vector<int> vecKeys)
{
    auto pPassed = std::make_shared<std::vector<int>>();
    GetMainWndInstance()->AddKeyHandler([=](int iKey, bool bPressed) {
        if (bPressed && std::ranges::find(vecKeys, iKey) != vecKeys.end())
            pPassed->push_back(iKey);
        return false;
    });
    return pPassed;
}

bool SetupFixture::IsIdle()
{
    Pump();
    return UIManager_IsInIdle();
}
