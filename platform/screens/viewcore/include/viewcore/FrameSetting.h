#pragma once

#include <viewcore/FrameBase.h>

#include <QPointer>
#include <QVector>

class CTextLabel;

/// A row of a form: a caption and the field, selector or label beside it.
struct QWidgetPair
{
    QWidgetPair() = default;
    QWidgetPair(QString strCaption, QWidget* pRowWidget) : strLabel(std::move(strCaption)), pWidget(pRowWidget) {}

    QString strLabel; ///< already translated
    QWidget* pWidget = nullptr;
    QString strNote; ///< follows the caption in brackets
};

/// The rows of a form. The current row's widget has the focus, and Left and Right step a selector.
class CFrameSetting : public CFrameBase
{
    Q_OBJECT

public:
    explicit CFrameSetting(QWidget* pParent = nullptr, bool bNumbered = false, bool bWrapAround = true);

    /// Takes the rows off the frame; their widgets stay alive. With `bHide` they disappear at once.
    virtual void ClearContent(bool bHide);
    /// Shows exactly these rows. Their widgets become children of the frame. Unless `bKeepIndex`, the first row is
    /// current; with `bTakeFocus` its widget gets the focus now instead of at the next move.
    void SetContent(const QVector<QWidgetPair>* pRows, bool bKeepIndex, bool bTakeFocus);
    QWidget* GetCurrentWidget() const;

    /// For the owning dialog to pass its events to. True for the keys that the frame used.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

protected:
    int GetRowCount() const override { return static_cast<int>(m_vecRows.size()); }
    void LayOutRows() override;
    void OnRowTouched() override;
    void showEvent(QShowEvent* pEvent) override;

private:
    struct Row
    {
        QString strCaption;
        QPointer<QWidget> pWidget;
    };

    void FocusCurrentRow();
    bool StepSelector(int nSteps);

    const bool m_bNumbered;
    bool m_bTakeFocus = true;
    std::vector<Row> m_vecRows;
    std::vector<CTextLabel*> m_vecCaptions; ///< one for each place in the window
};
