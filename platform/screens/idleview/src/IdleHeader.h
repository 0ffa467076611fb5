#pragma once

#include <QWidget>

#include <vector>

class CTextLabel;
class QLabel;

/// The top line of the idle screen: the default account on the left, the status icons on the right.
class CIdleHeader : public QWidget
{
public:
    explicit CIdleHeader(QWidget* pParent);

    void Refresh();

private:
    struct Slot
    {
        QLabel* pIcon;
        CTextLabel* pCount;
    };

    /// Gives the left edge of the icons.
    int RefreshStatusIcons();
    void RefreshAccount(int nRight);

    QLabel* const m_pAccountIcon;
    CTextLabel* const m_pAccount;
    std::vector<Slot> m_vecSlots;
};
