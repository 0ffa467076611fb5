#include "BrowserLog.h"
#include "URIProcesser.h"
#include "Words.h"
#include "XMLBrowserManager.h"

#include <contactsview/DirectoryUI.h>
#include <keyfilter/InputHook.h>
#include <keypanel/DssKeyApi.h>
#include <kva/Clock.h>
#include <protocol/PhoneKeys.h>

namespace
{

constexpr Word<int> KEY_NAMES[] = {
    {"OFF_HOOK", PHONE_KEY_OFF_HOOK},
    {"ON_HOOK", PHONE_KEY_ON_HOOK},
    {"OK", PHONE_KEY_OK},
    {"CANCEL", PHONE_KEY_CANCEL},
    {"UP", PHONE_KEY_UP},
    {"DOWN", PHONE_KEY_DOWN},
    {"LEFT", PHONE_KEY_LEFT},
    {"RIGHT", PHONE_KEY_RIGHT},
    {"INCREASE", PHONE_KEY_VOLUME_UP},
    {"DECREASE", PHONE_KEY_VOLUME_DOWN},
    {"REDIAL", PHONE_KEY_REDIAL},
    {"HOLD", PHONE_KEY_HOLD},
    {"CAMERA", PHONE_KEY_CAMERA},
    {"MUTE", PHONE_KEY_MUTE},
    {"CONFERENCE", PHONE_KEY_CONFERENCE},
    {"TRANSFER", PHONE_KEY_TRANSFER},
    {"SMS", PHONE_KEY_MESSAGE},
    {"HEADSET", PHONE_KEY_HEADSET},
    {"PHONEBOOK", PHONE_KEY_PHONEBOOK},
    {"HANDFREE", PHONE_KEY_HANDFREE},
    {"HOTKEY1", PHONE_KEY_SOFT1},
    {"HOTKEY2", PHONE_KEY_SOFT2},
    {"HOTKEY3", PHONE_KEY_SOFT3},
    {"HOTKEY4", PHONE_KEY_SOFT4},
    {"KEY_0", '0'},
    {"KEY_1", '1'},
    {"KEY_2", '2'},
    {"KEY_3", '3'},
    {"KEY_4", '4'},
    {"KEY_5", '5'},
    {"KEY_6", '6'},
    {"KEY_7", '7'},
    {"KEY_8", '8'},
    {"KEY_9", '9'},
    {"STAR", PHONE_KEY_STAR},
    {"POUND", PHONE_KEY_POUND},
};

/// A page can give a key the URI that presses that same key. Dropping one press of a long unbroken run ends the circle.
bool IsRunawayKey()
{
    constexpr int MAX_KEYS_IN_A_RUN = 300;
    constexpr unsigned RUN_ENDING_PAUSE_MS = 200;
    static uint64_t s_uLastTick = 0;
    static int s_nRun = 0;

    const uint64_t uNow = kvaGetTickCount();
    if (uNow - std::exchange(s_uLastTick, uNow) >= RUN_ENDING_PAUSE_MS)
        s_nRun = 0;
    s_nRun = (s_nRun + 1) % (MAX_KEYS_IN_A_RUN + 1);
    return s_nRun == 0;
}

void SendKey(int iKey)
{
    if (IsRunawayKey())
    {
        XB_WARN("XMLBrowser: a page keeps pressing keys\n");
        return;
    }

    XB_INFO("xmlbrowser Send key (%d)\n", iKey);
    if (iKey == PHONE_KEY_PHONEBOOK)
    {
        XB_DEBUG("Enter Remote Directory!\n");
        DM_EnterRemoteDir(0, false, true);
        return;
    }
    inputHook_SendKey(iKey, true);
    inputHook_SendKey(iKey, false);
}

/// "LINE2", or "EXP-1-5" for the fifth key of the first module.
std::optional<DSSKEYINFO> FindProgrammableKey(std::string_view name)
{
    if (const int nKey = NumberAfter("LINE", name).value_or(0); IsFromOneTo(URI_MAX_KEY, nKey))
        return DSSKEYINFO(DMT_LINEKEY, nKey - 1, -1);

    const int nModule = TakeNumberAfter("EXP-", name).value_or(0);
    const int nKey = NumberAfter("-", name).value_or(0);
    if (IsFromOneTo(URI_MAX_EXP_MODULE, nModule) && IsFromOneTo(URI_MAX_KEY, nKey))
        return DSSKEYINFO(DMT_EXP40, nKey - 1, nModule - 1);
    return std::nullopt;
}

} // namespace

void CURIProcesser::ProcessKey(const std::string& strName)
{
    Browser().StopBeep();
    if (const std::optional<int> key = FindWord(KEY_NAMES, strName))
        SendKey(*key);
    else if (const std::optional<DSSKEYINFO> keyInfo = FindProgrammableKey(strName))
        dsskey_OnDssKeyClick(*keyInfo);
}
