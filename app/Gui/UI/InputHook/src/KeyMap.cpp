#include <keyfilter/KeyMap.h>

#include <board/Device.h>
#include <protocol/PhoneKeys.h>

#include <utility>

namespace
{
constexpr int RINZU_PHONE_TYPE = 23;
constexpr int RINZU_SPECIAL_ID = 10;
} // namespace

CKeyMap* CKeyMap::GetKeyMap()
{
    static CKeyMap* const pKeyMap = dev_phone_type() == RINZU_PHONE_TYPE && dev_special_id() == RINZU_SPECIAL_ID
                                        ? new CRinzuKeyMap
                                        : new CRinkoKeyMap;
    return pKeyMap;
}

int CRinkoKeyMap::MapUiKeyToPhoneKey(int iKey, bool& bPressed)
{
    if (iKey == UI_KEY_HOOK)
        return std::exchange(bPressed, true) ? PHONE_KEY_ON_HOOK : PHONE_KEY_OFF_HOOK;
    if (iKey == UI_KEY_F12)
        return std::exchange(bPressed, true) ? PHONE_KEY_F12_PRESSED : PHONE_KEY_F12_RELEASED;
    return iKey;
}

int CRinkoKeyMap::MapPhoneKeyToUiKey(int iKey, bool& bPressed)
{
    // The two F12 codes go back to the hook switch as well; nothing injects them.
    const bool bDown = iKey == PHONE_KEY_ON_HOOK || iKey == PHONE_KEY_F12_PRESSED;
    const bool bUp = iKey == PHONE_KEY_OFF_HOOK || iKey == PHONE_KEY_F12_RELEASED;
    if (!bDown && !bUp)
        return iKey;

    bPressed = bDown;
    return UI_KEY_HOOK;
}

int CRinzuKeyMap::MapUiKeyToPhoneKey(int iKey, bool& bPressed)
{
    return iKey == UI_KEY_F13 ? PHONE_KEY_CAMERA : CRinkoKeyMap::MapUiKeyToPhoneKey(iKey, bPressed);
}
