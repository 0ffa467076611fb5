#pragma once

#include <pushpages/PageActions.h>

#include <QFrame>

class QLineEdit;

/// The prompts and fields of a form, as the page of a scroll page. A form may have thousands of fields, so a field
/// gets its widgets only when it comes near the view or takes the focus.
class CXMLInputFrame : public QFrame
{
    Q_OBJECT

public:
    using QFrame::QFrame;

    /// Comes before AddItem().
    void SetDisplayMode(INPUT_DISPLAY_MODE eMode) { m_eDisplayMode = eMode; }
    /// Once in the frame's life.
    void AddItem(std::vector<InputField> vecFields);
    /// Which field takes the focus when the frame is shown, counting the editable ones only.
    void SetFrameFocusItem(int nRank) { m_nFocusRank = nRank; }

    /// Read-only fields included.
    XBInputValues GetLineEditValue() const;
    /// The focused field's position among all of them; -1 when there is none.
    int GetItemIndex() const { return m_nFocused; }

    /// Round and round, past the read-only fields.
    void MoveUp() { MoveFocus(-1); }
    void MoveDown() { MoveFocus(1); }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void FocusWgtChange();
    /// The place of the newly focused field and its prompt.
    void currentFocusWgtChange(const QRect& rect);

protected:
    void showEvent(QShowEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;

private:
    int FieldCount() const { return static_cast<int>(m_vecFields.size()); }
    int FieldHeight() const;
    QRect PromptRect(int nField) const;
    QRect EditRect(int nField) const;

    void BuildFieldsInView();
    QLineEdit* BuildField(int nField);
    static void SetLineEditByInputField(const InputField& field, QLineEdit* pEdit);

    void MoveFocus(int nStep);
    QLineEdit* FocusField(int nField);
    void OnFieldFocused(int nField);

    std::vector<InputField> m_vecFields;
    std::vector<QLineEdit*> m_vecEdits; ///< one for each field; null until it is built
    INPUT_DISPLAY_MODE m_eDisplayMode = INPUT_DISPLAY_CONDENSED;
    int m_nFocusRank = 0;
    int m_nFocused = -1;
};
