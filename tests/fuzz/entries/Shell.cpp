/*
 * The input is played as a user's session at the phone, with calls coming in between. The range in
 * which an event byte falls decides what happens, and the event then takes the further bytes it
 * needs.
 */
#include "EntryPoint.h"

namespace
{

// clang-format off
constexpr int KEYPAD[] = {
    '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '*', '#',
    PHONE_KEY_OK, PHONE_KEY_CANCEL, PHONE_KEY_UP, PHONE_KEY_DOWN, PHONE_KEY_LEFT, PHONE_KEY_RIGHT,
    PHONE_KEY_SOFT1, PHONE_KEY_SOFT2, PHONE_KEY_SOFT3, PHONE_KEY_SOFT4,
    PHONE_KEY_ON_HOOK, PHONE_KEY_OFF_HOOK, PHONE_KEY_HANDFREE, PHONE_KEY_HEADSET, PHONE_KEY_MUTE, PHONE_KEY_HOLD,
    PHONE_KEY_TRANSFER, PHONE_KEY_CONFERENCE, PHONE_KEY_REDIAL, PHONE_KEY_MESSAGE, PHONE_KEY_PHONEBOOK,
    PHONE_KEY_VOLUME_UP, PHONE_KEY_VOLUME_DOWN, PHONE_KEY_DELETE, PHONE_KEY_LINE1, PHONE_KEY_LINE1 + 6};
// clang-format on

/// Each byte is a key stroke, or else a half stroke, a tap, a pause or a call that the following bytes describe.
void FeedKeysAndTaps(FuzzPhone& phone, const std::string& strInput)
{
    constexpr size_t MAX_BYTES = 100;
    // One pause lasts at most 255 * 20 = 5100 ms.
    constexpr int PAUSE_STEP_MS = 20;
    enum : uint8_t
    {
        // Each value is the lower bound of its range, so the tests below must run from the highest
        // down. Bytes under 160 are full strokes.
        HALF_STROKE = 160,
        TAP = 180,
        PAUSE = 220,
        CALL = 250
    };

    for (InputReader input(std::string_view(strInput).substr(0, MAX_BYTES)); !input.AtEnd();)
    {
        const uint8_t uEvent = input.Byte();
        if (uEvent >= CALL)
            phone.Ring();
        else if (uEvent >= PAUSE)
            phone.Advance(input.Byte() * PAUSE_STEP_MS);
        else if (uEvent >= TAP)
        {
            // Read first, so that x gets the earlier byte. Bytes 190, 50, 100 tap at x = 100, y =
            // 100 + 190 - 180 = 110.
            const int x = input.Byte() * 2;
            phone.Tap(x, input.Byte() + uEvent - TAP);
        }
        else if (uEvent >= HALF_STROKE)
            phone.SendKey(KEYPAD[input.Byte() % std::size(KEYPAD)], uEvent % 2 == 0);
        else
            phone.Press(KEYPAD[uEvent % std::size(KEYPAD)]);
    }
}

const EntryPoints SHELL_ENTRIES = {{"keys_and_taps", FeedKeysAndTaps}};

} // namespace
