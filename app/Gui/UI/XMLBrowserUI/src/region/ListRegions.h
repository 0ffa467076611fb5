#pragma once

#include "UIRegionBase.h"

class CFrmTextMenu;
class CTextMenuItem;

/// A title above a paged list.
class CUIRegionList : public CUIRegionBase
{
    Q_OBJECT

public:
    int GetCurrentItem() const override;

protected:
    CUIRegionList();

    /// Draws the title and gives the list the room from there down to `nBottom`.
    CFrmTextMenu& LayOut(const TitledPageAttr& attr, int nBottom);
    bool OnRegionKey(int iKey) override;

private:
    CTextMenuItem* const m_pTitle;
    CFrmTextMenu* const m_pList;
};

class CUIRegionTextMenu : public CUIRegionList
{
    Q_OBJECT

public:
    void Update(void* pPageData) override;
    /// Going off hook is for dialling the current entry here, not for opening the dial screen.
    bool RegionBaseKeypadHook(int iKey) override;

protected:
    std::vector<XB_SOFTKEY_TYPE> GetDefaultSoftkeys() const override;
};

/// Its Previous and Next soft keys ask the server for other entries; they do not turn the list's pages.
class CUIRegionDirectory : public CUIRegionList
{
    Q_OBJECT

public:
    void Update(void* pPageData) override;

protected:
    bool OnRegionKey(int iKey) override;
    std::vector<XB_SOFTKEY_TYPE> GetDefaultSoftkeys() const override;
};
