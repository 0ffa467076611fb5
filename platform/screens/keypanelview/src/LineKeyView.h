#pragma once

#include "LineKeyButton.h"

#include <protocol/PhoneKeys.h>

#include <QPointer>

class CMainWnd;

/// Maps the line keys, page by page, onto the ten buttons beside the screen, their tiles and their lamps.
///
/// With more than one page the last button turns the pages. A button acts when it is released, unless it was held
/// long enough for a long press.
class CLineKeyView
{
public:
    /// The faces stay the caller's.
    CLineKeyView(CMainWnd& mainWnd, const KeyFaces& faces);

    void Redraw();
    void SetPageTips(bool bEnable) { m_bPageTips = bEnable; }
    /// For a key that has got a call: brings its page up if it floats.
    void FollowFloatingKey(int nKeyIndex);

    /// The key that a button stands for now; -1 for the page button.
    int GetKeyOfButton(int nButton) const;
    void OnButton(int nButton, bool bDown);

private:
    static constexpr int NO_BUTTON = -1;

    static int GetPageCount();
    CLineKeyButton::Content DescribeButton(int nButton) const;
    LampState GetPageButtonLamp() const;
    bool IsKeyShown(int nKeyIndex) const;
    void SetHardwareLamp(int nButton, const LampState& lamp);
    /// The key of the button that was down.
    int ReleaseButton();
    void OnLongPress();

    const KeyFaces& m_faces;
    std::array<QPointer<CLineKeyButton>, PHONE_LINE_KEY_COUNT> m_buttons;
    std::array<LampState, PHONE_LINE_KEY_COUNT> m_hardwareLamps;
    int m_nPage = 0;
    bool m_bPageTips = false;
    int m_nHeldButton = NO_BUTTON;
    int m_nHeldKey = 0; ///< A floating key may turn the page under a finger.
    chThreadTimer m_timerLongPress;
};
