#pragma once

#include "UIRegionBase.h"

class AutoResizeLab;
class CPemraScrollPage;

/// A title above running text that scrolls. Its widgets are borrowed from the pool.
class CUIRegionTextScreen : public CUIRegionBase
{
    Q_OBJECT

public:
    CUIRegionTextScreen();
    ~CUIRegionTextScreen() override;

    void Update(void* pPageData) override;

protected:
    bool OnRegionKey(int iKey) override;

private:
    AutoResizeLab* BorrowLabel(const QSize& leastSize, Qt::Alignment alignment);

    AutoResizeLab* const m_pTitle;
    CPemraScrollPage* const m_pScrollPage;
    AutoResizeLab* const m_pBody;
};
