#pragma once

#include "UIRegionBase.h"

class AutoResizeListView;
class CPemraScrollPage;

/// Styled lines in three bands: a header and a footer that stay, and a body that scrolls between them.
class CDlgFormattedTextScreen : public CUIRegionBase
{
    Q_OBJECT

public:
    CDlgFormattedTextScreen();

    void Update(void* pPageData) override;

protected:
    bool OnRegionKey(int iKey) override;

private:
    /// A page may hold a hundred thousand lines, so they get their labels as the view comes near them.
    void ExtendBody(int nScrolledBy);

    AutoResizeListView* const m_pHeader;
    AutoResizeListView* const m_pFooter;
    AutoResizeListView* const m_pBody;
    CPemraScrollPage* const m_pScrollPage;
    std::vector<LineData> m_vecBodyLines;
};
