// How the phone looks and sounds.

#include "SettingsPages.h"

#include <audiopath/VoiceTypes.h>
#include <baseview/TextPage.h>
#include <dimmer/Backlight.h>
#include <prefs/DisplayController.h>
#include <prefs/LanguageController.h>
#include <prefs/SoundController.h>

using namespace NS_SETTING;

namespace
{

constexpr int MAX_DISPLAY_LEVEL = 10;

CDisplayController& Display()
{
    return *CDisplayController::GetInstance();
}

bool LanguagePage(CSettingsForm& form)
{
    LanguageItemListData list;
    CLanguageController::GetInstance()->GetLanguageList(&list);
    std::vector<FormChoice> vecChoices;
    for (const LanguageItemData& language : list.m_listData)
        vecChoices.push_back({language.m_strDisplayName, language.m_strName});

    auto& strName = form.Record(CLanguageController::GetInstance()->GetCurrentLanguage());
    form.Choice("Language", strName, std::move(vecChoices));
    return form.SaveWith([&] { CLanguageController::GetInstance()->SetCurrentLanguage(strName); });
}

bool BacklightPage(CSettingsForm& form)
{
    auto& data = form.Record<DisplayGeneralData>();
    Display().GetGeneralData(&data);
    // An active level of 0 would leave the user in the dark, unable to undo it.
    form.Level("Active Level", data.m_nActiveLevel, 1, MAX_DISPLAY_LEVEL);
    form.Level("Inactive Level", data.m_nInactiveLevel, 0, MAX_DISPLAY_LEVEL);
    form.Number("Dim After (s)", data.m_nBacklightTime, 0, MAX_DISPLAY_SECONDS);
    return form.SaveWith([&] {
        Display().SetGeneralData(data);
        backlight_RefreshEvent();
    });
}

bool ScreenSaverPage(CSettingsForm& form)
{
    auto& data = form.Record<ScreenSaverData>();
    Display().GetScreenSaverData(&data);
    if (data.m_nType != SCREEN_SAVER_VIDEO)
        data.m_nType = SCREEN_SAVER_PHOTOS;

    form.Choice("Type", data.m_nType, {"Photos", "Video"}, SCREEN_SAVER_PHOTOS);
    form.Number("Interval (s)", data.m_nInterval, 0, MAX_DISPLAY_SECONDS);
    form.Number("Start After (s)", data.m_nTimeout);
    return form.SaveWith([&] { Display().SetScreenSaverData(data); });
}

bool IdleShortcutsPage(CSettingsForm& form)
{
    auto& bOn = form.Record(Display().GetIdleShortcutSwitchValue() != 0);
    form.Switch("Idle Shortcuts", bOn);
    return form.SaveWith([&] { Display().SetIdleShortcutSwitchValue(bOn); });
}

bool ContrastPage(CSettingsForm& form)
{
    auto& nLevel = form.Record(CContrastController::GetInstance()->GetCurrentContrastLevel());
    form.Level("Contrast", nLevel, 1, MAX_DISPLAY_LEVEL);
    return form.SaveWith([&] { CContrastController::GetInstance()->SetCurrentContrastLevel(nLevel); });
}

bool VolumePage(CSettingsForm& form)
{
    auto& data = form.Record<VolumeData>();
    CSoundController::GetInstance()->GetVolumeData(&data);
    form.Level("Volume", data.m_iVolume, MIN_VOLUME, MAX_VOLUME);
    return form.SaveWith([&] { CSoundController::GetInstance()->SetVolumeData(data); });
}

bool KeyTonePage(CSettingsForm& form)
{
    auto& data = form.Record<SoundGeneralData>();
    CSoundController::GetInstance()->GetGeneralData(&data);
    form.Switch("Key Tone", data.m_bKeypressSound);
    return form.SaveWith([&] { CSoundController::GetInstance()->SetGeneralData(data); });
}

bool OpenCalibration(const SubMenuData&)
{
    Pages_OpenText({.strTitle = "Calibration",
                    .fnText = [] { return Pages_Translate("This touch screen needs no calibration."); }});
    return true;
}

} // namespace

void RegisterPhonePages()
{
    RegisterForms({
        {"language", "Language", LanguagePage},
        {"backlight", "Backlight", BacklightPage},
        {"screen_saver", "Screen Saver", ScreenSaverPage},
        {"idle_shortcuts", "Idle Shortcuts", IdleShortcutsPage},
        {"contrast", "Contrast", ContrastPage},
        {"volume", "Volume", VolumePage},
        {"key_tone", "Key Tone", KeyTonePage},
    });
    Pages_Register("calibration", OpenCalibration);
}
