#pragma once

#include "BaseLabel.h"

/// One line of a list, or its title.
class CTextMenuItem : public CBaseLabel
{
    Q_OBJECT

public:
    static constexpr int WIDTH = 460;

    explicit CTextMenuItem(QWidget* pParent);

    /// The position in the whole list of the entry that it shows.
    void SetItemIndex(int nIndex) { m_nIndex = nIndex; }
    int GetItemIndex() const { return m_nIndex; }
    void SetHighlighted(bool bHighlighted) { setAutoFillBackground(bHighlighted); }

signals:
    void Focused();

protected:
    void focusInEvent(QFocusEvent*) override { emit Focused(); }

private:
    int m_nIndex = 0;
};
