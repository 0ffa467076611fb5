#include "TextMenuItem.h"

#include <viewcore/WidgetStyle.h>

namespace
{
constexpr QColor COLOR_FOCUSED_LINE{74, 112, 139};
}

CTextMenuItem::CTextMenuItem(QWidget* pParent) : CBaseLabel(pParent)
{
    setFixedWidth(WIDTH);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusPolicy(Qt::StrongFocus);
    SetWgtBackground(this, COLOR_FOCUSED_LINE);
    SetHighlighted(false);
}
