/*
 * Declares the region that holds a title, a scroll page and an input form, and answers for the
 * current field, the submit and the default softkeys.
 */
#pragma once

#include "UIRegionBase.h"

class AutoResizeLab;
class CScrollPage;
class CXMLInputFrame;

/// A title above a form that scrolls. It checks no value.
class CUIRegionInput : public CUIRegionBase
{
    Q_OBJECT

public:
    CUIRegionInput();

    void Update(void* pPageData) override;
    int GetCurrentItem() const override;
    void Submit() override;

protected:
    bool OnRegionKey(int iKey) override;
    std::vector<XB_SOFTKEY_TYPE> GetDefaultSoftkeys() const override;

private:
    AutoResizeLab* const m_pTitle;
    CScrollPage* const m_pScrollPage;
    CXMLInputFrame* const m_pInputFrame;
    // Stands until the first Update brings a page's own type.
    INPUT_TYPE m_ePageInputType = INPUT_TYPE_STRING;
};
