#pragma once

#include <baseview/SubMenuData.h>
#include <viewcore/BaseDialog.h>
#include <viewcore/FrameSetting.h>

class QLineEdit;

/// Why a page refuses what was typed.
struct InputDataErrorInfo
{
    QString strErrorMsg; ///< not translated yet
    QLineEdit* pErrorWidget = nullptr;
};

/// The base of hand-built settings pages that live inside another dialog. A page keeps its rows in `m_vecWidgetPair`;
/// it shows them in its own frame with `AddWidget`, or leaves that to a host that joins the rows of several pages.
/// It starts hidden.
class CDlgBaseSubPage : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CDlgBaseSubPage(QWidget* pParent = nullptr);

    virtual bool LoadPageData() = 0;
    virtual bool IsStatusChanged() = 0;
    virtual bool SavePageData() = 0;
    /// Ends whatever is being typed in the page's fields.
    virtual void ReturnAllEdit() {}
    virtual void UninstallAllIME() {}
    virtual bool IsInputDataValid(InputDataErrorInfo& /*info*/) { return true; }

    void SetPageMode(PAGE_MODE eMode) { m_ePageMode = eMode; }
    PAGE_MODE GetPageMode() const { return m_ePageMode; }
    /// The flags are those of `CFrameSetting::SetContent`.
    void AddWidget(const QVector<QWidgetPair>& vecRows, bool bKeepIndex, bool bTakeFocus);

    /// Passes events to the frame.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    QVector<QWidgetPair> m_vecWidgetPair;

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

    CFrameSetting* const m_pFrameList;

private:
    PAGE_MODE m_ePageMode = PAGE_MODE_DEFAULT;
};
