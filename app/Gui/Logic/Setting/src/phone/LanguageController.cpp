#include <prefs/LanguageController.h>

#include "Page.h"

#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <viewcore/LanguageHelper.h>

#include <algorithm>

namespace NS_SETTING
{
namespace
{

constexpr char DEFAULT_LANGUAGE[] = "English";

void SwitchTexts(const std::string& strName)
{
    GetLanguageHelper()->UninitializeLangHelper();
    GetLanguageHelper()->InitializeLangHelper(strName.c_str());
}

} // namespace

class CLanguageModel
{
public:
    std::string GetCurrentLanguage() const { return configParser_GetConfigString(cfg::LanguageGuiLang); }

    void SetCurrentLanguage(const std::string& strName)
    {
        NotifyIfChanged(cfg::LanguageGuiLang, strName, SETTING_NOTIFY_LANGUAGE_CHANGED);
    }
};

CLanguageController::CLanguageController()
    : m_onConfigChange(BROAD_MSG_CONFIG_CHANGE, [this](msgObject& msg) { OnConfigChange(msg); })
{
}

bool CLanguageController::MyInit()
{
    CPageController::MyInit();
    VeryfyLanguage();
    return true;
}

std::string CLanguageController::GetCurrentLanguage() const
{
    return m_pModel ? m_pModel->GetCurrentLanguage() : "";
}

void CLanguageController::SetCurrentLanguage(const std::string& strName)
{
    if (strName == GetCurrentLanguage())
        return;

    if (m_pModel)
        m_pModel->SetCurrentLanguage(strName);
    SwitchTexts(strName);
}

bool CLanguageController::GetLanguageList(LanguageItemListData* pList) const
{
    LanguageArray arrLanguages;
    if (!CanFill(pList) || !GetLanguageHelper()->GetAllLangInfo(arrLanguages))
        return false;

    for (const CLangInfo& info : arrLanguages)
        pList->m_listData.push_back({info.strName.str(), info.strDisplayName.str(), info.strFile.str()});
    return true;
}

void CLanguageController::VeryfyLanguage()
{
    LanguageArray arrLanguages;
    if (!GetLanguageHelper()->GetAllLangInfo(arrLanguages) || arrLanguages.GetSize() == 0 ||
        FindLanguage(arrLanguages, GetCurrentLanguage()))
        return;

    SetCurrentLanguage(FindLanguage(arrLanguages, DEFAULT_LANGUAGE) ? DEFAULT_LANGUAGE : arrLanguages[0].strName.str());
}

bool CLanguageController::FindLanguage(const LanguageArray& arrLanguages, const std::string& strName)
{
    return !strName.empty() && std::any_of(arrLanguages.begin(), arrLanguages.end(),
                                           [&](const CLangInfo& info) { return info.strName.str() == strName; });
}

void CLanguageController::OnConfigChange(const msgObject& msg) const
{
    if (msg.SignedWParam() != ST_LANGUAGE)
        return;

    const std::string strName = GetCurrentLanguage();
    KvaMsgHandler_NotifyAppText(false, SETTING_NOTIFY_LANGUAGE_CHANGED, 0, 0, strName);
    SwitchTexts(strName);
    KvaMsgHandler_NotifyApp(true, SETTING_NOTIFY_LANGUAGE_CHANGED, 0, 0);
}

template class CPageController<CLanguageController, CLanguageModel>;

} // namespace NS_SETTING
