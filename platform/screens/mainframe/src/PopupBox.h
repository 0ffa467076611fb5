#pragma once

#include <QWidget>

class CTextLabel;
class QLabel;
struct PopupBoxData;

/// Draws a message box, and shades and shields everything behind it.
class CPopupBox : public QWidget
{
public:
    explicit CPopupBox(QWidget* pParent);

    void SetData(const PopupBoxData& data);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    CTextLabel* const m_pTitle;
    QLabel* const m_pText;
    QRect m_rcCard;
};
