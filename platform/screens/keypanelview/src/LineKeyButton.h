#pragma once

#include "KeyFace.h"

#include <kva/Timer.h>

#include <QWidget>

#include <functional>

class CTextLabel;
class QLabel;

/// The tile beside one of the keys at the screen's edge: lamp, label and state. Touching it works the key.
class CLineKeyButton : public QWidget
{
public:
    struct Content
    {
        bool operator==(const Content&) const = default;

        bool bShown = false;
        std::string strLabel{};
        std::string strStatus{};
        LampState lamp{};
        bool bDimmed = false;
        bool bHeld = false;
    };

    /// The lamp is on the side of the screen's edge. The function learns when a finger goes down and comes up.
    CLineKeyButton(QWidget* pParent, const QRect& rect, bool bLeftEdge, std::function<void(bool bDown)> fnOnTouch);

    void SetContent(const Content& content);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent*) override { m_fnOnTouch(true); }
    void mouseReleaseEvent(QMouseEvent*) override { m_fnOnTouch(false); }

private:
    void LayOutTexts();
    void DrawLamp();

    const bool m_bLeftEdge;
    const std::function<void(bool)> m_fnOnTouch;
    QLabel* const m_pLamp;
    CTextLabel* const m_pLabel;
    CTextLabel* const m_pStatus;
    Content m_content;
    /// Each flash is asked for by a painting, so nothing ticks while the tile is hidden.
    chThreadTimer m_timerFlash;
    bool m_bDarkPhase = false;
};
