#pragma once

#include <QLabel>

/// A plain-text label that finds its own height: whole rows when it wraps, else one line shortened to fit.
/// The setters only store; UpdateDiaplay() puts it all on the screen.
class CBaseLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CBaseLabel(QWidget* pParent);

    void SetTextContent(const QString& strText) { m_strText = strText; }
    void SetTextFont(const QFont& font) { m_font = font; }
    void SetTextColor(const QColor& color) { m_color = color; }
    void SetTextWrap(bool bWrap) { m_bWrap = bWrap; }
    /// The width that the text is measured at.
    void SetLabLength(int nWidth) { m_nLength = nWidth; }

    /// Applies the font and the wrapping in order to measure.
    int GetAutoResizeHeight();
    void UpdateDiaplay();
    void ClearDisplay();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    void Init();
    int GetTextHeight(const QString& strText) const;

    QString m_strText;
    QFont m_font;
    QColor m_color;
    bool m_bWrap = false;
    int m_nLength = 0;
    bool m_bPressed = false;
};
