#pragma once

#include <kva/Timer.h>

#include <QLabel>

/// One line of plain text, ended with an ellipsis where it does not fit. `text()` stays whole.
class CTextLabel : public QLabel
{
public:
    CTextLabel(QWidget* pParent, int nFontSize, Qt::Alignment alignment = Qt::AlignLeft);

    void SetColor(const QColor& color);
    void SetBold();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};

/// One line of plain text that moves along while it is too long for the label.
class qScrollTextLabel : public QLabel
{
    Q_OBJECT

public:
    explicit qScrollTextLabel(QWidget* pParent = nullptr);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    /// Each step is asked for by a painting, so nothing ticks while the label is hidden.
    chThreadTimer m_timerStep;
    int m_nOffset = 0;
};
