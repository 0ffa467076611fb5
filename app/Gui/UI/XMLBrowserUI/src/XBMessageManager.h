#pragma once

#include <kva/Timer.h>
#include <pushpages/PageActions.h>

/// Boxes come up from the event loop, once whoever asked for them has finished changing the screen.
inline constexpr int BOX_DELAY_MS = 1;

/// The browser's tip box; there is at most one.
class XBMessageManager
{
public:
    /// Takes the place of the front box, whether that is a tip or not.
    void ShowMessage(XB_TIP_TYPE eTip, unsigned uMilliseconds);
    /// Also stops a tip that has not come up yet. Other boxes stay.
    void DestroyMessage();

private:
    void OnShowMessageTimeOut(XB_TIP_TYPE eTip, unsigned uMilliseconds);

    chThreadTimer m_timerShow;
    int m_nBoxId = 0; ///< of the last tip, which may have gone since
};

XBMessageManager* GetXBMessageManager();
