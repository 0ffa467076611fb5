#pragma once

#include "UIRegionBase.h"

class AutoResizeListView;

/// Status messages, one to a line, as many as fit. It has no keys and no time-out.
class CUIRegionTextStatus : public CUIRegionBase
{
    Q_OBJECT

public:
    CUIRegionTextStatus();

    /// Takes a ZVList<CustomNotify>, as the idle screen does.
    void Update(void* pPageData) override;
    bool eventFilter(QObject*, QEvent*) override { return false; }

protected:
    bool OnRegionKey(int) override { return false; }

private:
    AutoResizeListView* const m_pListView;
};
