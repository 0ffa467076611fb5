#include "XMLInputFrame.h"

#include "TextFitting.h"

#include <ime/Ime.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/WidgetStyle.h>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace
{

constexpr int FIELD_ROW_HEIGHT = 32;
constexpr int FIELD_TOP_MARGIN = 3;
constexpr int FIELD_COLUMN_WIDTH = (SCREEN_WIDTH - 2 * PAGE_MARGIN) / 2;
/// What the frame allows for every two rows, which is more than they take.
constexpr int ROOM_PER_ROW_PAIR = 144;
/// More than the view holds.
constexpr int FIELDS_BUILT_AHEAD = 16;
constexpr int MAX_FIELD_LENGTH = 128;
constexpr char IME_ALL_METHODS[] = "2aB,123,abc,ABC";

bool IsEditable(const InputField& field)
{
    return field.editable && field.type != INPUT_TYPE_EMPTY;
}

QString DefaultTextOf(const InputField& field)
{
    return toPageText(field.defaultText).left(MAX_FIELD_LENGTH);
}

} // namespace

void CXMLInputFrame::AddItem(std::vector<InputField> vecFields)
{
    m_vecFields = std::move(vecFields);
    m_vecEdits.assign(m_vecFields.size(), nullptr);

    const int nRowPairs = m_eDisplayMode == INPUT_DISPLAY_NORMAL ? FieldCount() : (FieldCount() + 1) / 2;
    setGeometry(0, 0, SCREEN_WIDTH, ROOM_PER_ROW_PAIR * nRowPairs);
    BuildFieldsInView();
}

int CXMLInputFrame::FieldHeight() const
{
    return m_eDisplayMode == INPUT_DISPLAY_NORMAL ? 2 * FIELD_ROW_HEIGHT : FIELD_ROW_HEIGHT;
}

QRect CXMLInputFrame::PromptRect(int nField) const
{
    return {PAGE_MARGIN, FIELD_TOP_MARGIN + nField * FieldHeight(), FIELD_COLUMN_WIDTH, FIELD_ROW_HEIGHT};
}

QRect CXMLInputFrame::EditRect(int nField) const
{
    const bool bBelow = m_eDisplayMode == INPUT_DISPLAY_NORMAL;
    return PromptRect(nField).translated(bBelow ? 0 : FIELD_COLUMN_WIDTH - PAGE_MARGIN, bBelow ? FIELD_ROW_HEIGHT : 0);
}

/// Scrolling moves the frame.
void CXMLInputFrame::moveEvent(QMoveEvent*)
{
    BuildFieldsInView();
}

void CXMLInputFrame::BuildFieldsInView()
{
    const int nFirst = std::max(0, (-y() - FIELD_TOP_MARGIN) / FieldHeight());
    for (int nField = nFirst; nField < std::min(nFirst + FIELDS_BUILT_AHEAD, FieldCount()); ++nField)
        BuildField(nField);
}

QLineEdit* CXMLInputFrame::BuildField(int nField)
{
    QLineEdit*& pEdit = m_vecEdits[nField];
    if (pEdit != nullptr)
        return pEdit;

    auto* pPrompt = new QLabel(this);
    pPrompt->setTextFormat(Qt::PlainText);
    pPrompt->setText(toPageText(m_vecFields[nField].prompt));
    setFontStyle(FONT_LARGE, FONT_WEIGHT_BOLD, pPrompt);
    SetWgtFontColor(pPrompt, FONT_COLOR_LABEL, Qt::color0);
    pPrompt->setGeometry(PromptRect(nField));
    pPrompt->show();

    pEdit = new QLineEdit(this);
    SetLineEditByInputField(m_vecFields[nField], pEdit);
    pEdit->setAccessibleName(pPrompt->text());
    pEdit->installEventFilter(this);
    pEdit->setGeometry(EditRect(nField));
    pEdit->show();
    return pEdit;
}

void CXMLInputFrame::SetLineEditByInputField(const InputField& field, QLineEdit* pEdit)
{
    pEdit->setObjectName("QLineEdit");
    SetLineEditStyle(pEdit);
    if (field.password)
    {
        pEdit->setEchoMode(QLineEdit::Password);
        pEdit->setAttribute(Qt::WA_InputMethodEnabled);
    }
    if (!IsEditable(field))
    {
        SetLineEditStype(pEdit);
        pEdit->setEnabled(false);
        pEdit->setReadOnly(true);
    }

    pEdit->setMaxLength(MAX_FIELD_LENGTH);
    pEdit->setText(DefaultTextOf(field));
    const bool bDigits = field.type == INPUT_TYPE_IP || field.type == INPUT_TYPE_NUMBER;
    qInstallIME(pEdit, bDigits ? IME_DIGITS_ONLY : IME_ALL_METHODS);
}

XBInputValues CXMLInputFrame::GetLineEditValue() const
{
    XBInputValues values;
    for (int nField = 0; nField < FieldCount(); ++nField)
    {
        const QLineEdit* pEdit = m_vecEdits[nField];
        values[nField] = (pEdit != nullptr ? pEdit->text() : DefaultTextOf(m_vecFields[nField])).toStdString();
    }
    return values;
}

void CXMLInputFrame::showEvent(QShowEvent*)
{
    int nRank = 0;
    for (int nField = 0; nField < FieldCount() && nRank <= m_nFocusRank; ++nField)
    {
        if (IsEditable(m_vecFields[nField]) && nRank++ == m_nFocusRank)
            FocusField(nField);
    }
}

void CXMLInputFrame::MoveFocus(int nStep)
{
    if (m_nFocused < 0)
        return;

    // At the latest this ends on the field that has the focus.
    int nField = m_nFocused;
    do
        nField = (nField + nStep + FieldCount()) % FieldCount();
    while (!IsEditable(m_vecFields[nField]));

    InputPreeditContent(m_vecEdits[m_nFocused]);
    FocusField(nField)->selectAll();
}

QLineEdit* CXMLInputFrame::FocusField(int nField)
{
    QLineEdit* pEdit = BuildField(nField);
    pEdit->setFocus(Qt::OtherFocusReason);
    // Qt tells of the focus only while the window is active, which on a desktop it often is not.
    OnFieldFocused(nField);
    emit currentFocusWgtChange(PromptRect(nField) | EditRect(nField));
    return pEdit;
}

bool CXMLInputFrame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::FocusIn)
        OnFieldFocused(
            static_cast<int>(std::find(m_vecEdits.begin(), m_vecEdits.end(), pWatched) - m_vecEdits.begin()));
    return false;
}

void CXMLInputFrame::OnFieldFocused(int nField)
{
    if (std::exchange(m_nFocused, nField) == nField)
        return;

    emit FocusWgtChange();
    m_vecEdits[nField]->end(false);
}
