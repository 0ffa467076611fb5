#include <prefsview/SettingUI.h>

#include "SettingsPages.h"

#include <baseview/BaseUI.h>
#include <lines/LineState.h>
#include <prefs/PageController.h>

namespace
{

std::string TitleOf(const SubMenuData& request, const std::string& strFallback)
{
    const std::string strTitle = NS_SETTING::GetTitleByClickAction(request.m_strAction);
    return strTitle.empty() ? strFallback : strTitle;
}

bool OpenForm(const FormPageEntry& entry, const SubMenuData& request)
{
    const auto pForm = std::make_shared<CSettingsForm>(request);
    pForm->Spec().strTitle = TitleOf(request, entry.pszTitle);
    if (!entry.pfnDescribe(*pForm))
    {
        Pages_ShowNote("Not configured");
        return false;
    }

    if (request.m_eMode == PAGE_MODE_ZERO)
        CSettingsForm::OpenAsSetupStep(pForm);
    else
        CSettingsForm::Open(pForm);
    return true;
}

} // namespace

void RegisterForms(std::initializer_list<FormPageEntry> pages)
{
    for (const FormPageEntry& entry : pages)
        Pages_Register(entry.pszName, [entry](const SubMenuData& request) { return OpenForm(entry, request); });
}

void RegisterList(const char* pszName, ListSpec (*pfnDescribe)(), std::vector<unsigned> vecReloadOn)
{
    Pages_Register(pszName, [=](const SubMenuData& request) {
        ListSpec spec = pfnDescribe();
        spec.strTitle = TitleOf(request, spec.strTitle);
        CListPage& page = Pages_OpenList(std::move(spec));
        for (const unsigned uMessage : vecReloadOn)
            page.ReloadOn(uMessage);
        return true;
    });
}

std::vector<std::string> LineLabels()
{
    std::vector<std::string> vecLabels;
    for (int nLine = 1; nLine <= USER_ACCOUNT_COUNT; ++nLine)
        vecLabels.push_back(Pages_Translate("Line") + ' ' + std::to_string(nLine));
    return vecLabels;
}

void SettingUI_RegisterDlgClass()
{
    RegisterAccountPages();
    RegisterBluetoothPage();
    RegisterCallFeaturePages();
    RegisterDiversionPages();
    RegisterKeyPages();
    RegisterMediaPages();
    RegisterNetworkPages();
    RegisterPhonePages();
    RegisterStatusPages();
    RegisterSystemPages();
    RegisterTimePages();
    RegisterVoiceMailPages();
}

bool SettingUI_OpenStatus()
{
    return BaseUI_CreateSubPage("OpenSubPage(status_general)", 0);
}

bool SettingUI_OpenHelpPage()
{
    return BaseUI_CreateSubPage("OpenPage(help_list.xml)", 0);
}
