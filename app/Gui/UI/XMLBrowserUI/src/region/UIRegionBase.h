#pragma once

#include <pushpages/PageActions.h>

#include <QFrame>

enum REGION_ACTION_TYPE : int
{
    REGION_ITEM_CHANGED = 0,
    REGION_ITEM_CHOSEN = 1,
};

/// The screen of one page, and the keys that work on any page. A region is placed, filled once and then shown.
class CUIRegionBase : public QFrame
{
    Q_OBJECT

public:
    ~CUIRegionBase() override;

    /// Takes the record of the region's page type, and copies what it needs: the page may be closed before the region
    /// is deleted. Null changes nothing.
    virtual void Update(void* pPageData) = 0;
    /// -1 on a page without items.
    virtual int GetCurrentItem() const { return -1; }
    /// A key press, before the call logic sees it. True keeps it from the whole phone.
    virtual bool RegionBaseKeypadHook(int iKey);
    /// Tells the logic that the user is done, with what the page's type takes for that.
    virtual void Submit() { SendWithItem(XB_ACTION_SUBMIT); }

    void SetElementID(int nId) { m_nElementId = nId; }
    int GetElementID() const { return m_nElementId; }
    int GetTimeout() const { return m_nTimeoutSeconds; }
    const SoftkeySet& GetSoftkey() const { return m_softkeys; }

    /// Actions for this page. They give the logic's answer.
    bool Send(XB_ACTION_TYPE eAction, void* pData = nullptr) const;
    bool SendWithItem(XB_ACTION_TYPE eAction) const;

    /// For the events of the whole dialog.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void RegionAction(REGION_ACTION_TYPE eAction);

protected:
    /// A press that is no soft key and not one of those that work on any page. True when it was used.
    virtual bool OnRegionKey(int iKey) = 0;
    /// For a page that brings no soft keys.
    virtual std::vector<XB_SOFTKEY_TYPE> GetDefaultSoftkeys() const { return {XB_SOFTKEY_EXIT}; }

    /// Takes the time-out, the lock-in flag and the soft keys.
    void SetPageAttr(const PageAttr& attr, const SoftkeySet& pageKeys);
    /// The keys that work on any page.
    bool ProcessKey(int iKey) const;

private:
    static bool IsSoftkey(int iKey);
    void SetSoftkey(const SoftkeySet& pageKeys);

    SoftkeySet m_softkeys;
    bool m_bLockIn = false;
    int m_nTimeoutSeconds = 0;
    int m_nElementId = XB_TOP_ELEMENT;
};
