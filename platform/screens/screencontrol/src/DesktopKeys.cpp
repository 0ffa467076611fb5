#include "DesktopKeys.h"

#include <protocol/PhoneKeys.h>

#include <utility>

namespace
{

constexpr std::pair<int, int> PHONE_KEY_OF_PC_KEY[] = {
    {Qt::Key_Enter, PHONE_KEY_OK},         {Qt::Key_Escape, PHONE_KEY_CANCEL},
    {Qt::Key_PageUp, PHONE_KEY_VOLUME_UP}, {Qt::Key_PageDown, PHONE_KEY_VOLUME_DOWN},
    {Qt::Key_Home, PHONE_KEY_MESSAGE},     {Qt::Key_End, PHONE_KEY_HEADSET},
    {Qt::Key_Insert, PHONE_KEY_HOLD},      {Qt::Key_Tab, PHONE_KEY_CONFERENCE},
};

} // namespace

bool CDesktopKeys::filter(int /*nUnicode*/, int nKeyCode, int /*nModifiers*/, bool bPress, bool bAutoRepeat)
{
    for (const auto& [nPcKey, nPhoneKey] : PHONE_KEY_OF_PC_KEY)
    {
        if (nPcKey == nKeyCode)
        {
            CKeyServer::processKeyEvent(CKeyServer::NO_UNICODE, nPhoneKey, Qt::NoModifier, bPress, bAutoRepeat,
                                        CKeyServer::CurrentSender());
            return true;
        }
    }
    return false;
}
