#pragma once

#include <viewcore/KeyServer.h>

/// The keypad's codes run past F12. This gives those keys a place on a PC keyboard.
class CDesktopKeys final : public CKeyServer::KeyboardFilter
{
public:
    CDesktopKeys() { CKeyServer::addKeyboardFilter(this); }
    ~CDesktopKeys() override { CKeyServer::removeKeyboardFilter(this); }

    bool filter(int nUnicode, int nKeyCode, int nModifiers, bool bPress, bool bAutoRepeat) override;
};
