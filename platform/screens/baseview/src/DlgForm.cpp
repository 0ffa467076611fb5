/*
 * Shows a form as rows of field widgets in a frame and saves it after checking the input. The
 * caller's FormSpec supplies the fields, and every reload asks for them again. An edit runs the
 * caller's change handler and then decides anew which rows are shown. Values live in the widgets,
 * while each row's field keeps the value as loaded for comparison.
 */
#include "DlgForm.h"

#include "FieldWidget.h"

#include <mainframe/MainWnd.h>
#include <viewcore/FrameSetting.h>
#include <viewcore/MessageBox.h>
#include <viewcore/WidgetStyle.h>

#include <algorithm>

CFormPage& Pages_OpenForm(FormSpec spec)
{
    CDlgForm& page = CDlgPage::Create<CDlgForm>();
    page.Start(std::move(spec));
    return page;
}

CDlgForm::CDlgForm() : m_pFrame(new CFrameSetting(this))
{
    connect(m_pFrame, &CFrameSetting::CurrentIndexChanged, this,
            [this] { GetMainWndInstance()->DisplayIMESoftkey(m_pFrame->GetCurrentWidget()); });
}

// The spec is stored first because Prepare and Reload read it. Prepare takes the current top
// window for the page below, so it comes before the window update.
void CDlgForm::Start(FormSpec spec)
{
    m_spec = std::move(spec);
    Prepare(m_spec.strTitle);
    Reload();
    UIManager_UpdateWnd(this);
}

// Discards unsaved edits, since every widget is rebuilt from the values that fnFields returns.
void CDlgForm::Reload()
{
    if (!m_bOpen)
        return;

    // The old rows stay readable while the new ones are asked for, and their widgets outlive a signal that led here.
    std::vector<FormField> vecFields = m_spec.fnFields();
    for (const Row& row : std::exchange(m_vecRows, {}))
        row.pWidget->deleteLater();
    for (FormField& field : vecFields)
    {
        QWidget* pWidget = CreateFieldWidget(field, m_pFrame, [this, strId = field.strId] { OnEdited(strId); });
        m_vecRows.push_back({std::move(field), pWidget});
    }
    // Forced, because the new rows may lie at the addresses of the old ones and would then compare
    // equal. It comes after the loop because push_back can move the rows that m_vecShown points
    // to.
    UpdateShownRows(true);
    UpdateKeys();
}

std::string CDlgForm::Text(const std::string& strId) const
{
    const Row* pRow = FindRow(strId);
    return pRow != nullptr ? GetFieldValue(pRow->pWidget) : "";
}

// Setting the value emits no signal, so fnOnChange does not run and may call this itself. The
// shown rows are therefore updated here.
void CDlgForm::SetText(const std::string& strId, const std::string& strValue)
{
    if (const Row* pRow = FindRow(strId))
        SetFieldValue(pRow->pWidget, strValue);
    UpdateShownRows(false);
}

// An empty id asks about the whole form. Hidden rows count too, and a value that is typed back to
// the loaded one is unchanged.
bool CDlgForm::IsChanged(const std::string& strId) const
{
    return std::any_of(m_vecRows.begin(), m_vecRows.end(), [&](const Row& row) {
        return (strId.empty() || row.field.strId == strId) && GetFieldValue(row.pWidget) != row.field.strValue;
    });
}

bool CDlgForm::Refuse(const std::string& strReason, const std::string& strId)
{
    // An unknown id gives null, which m_vecShown never holds, so the note then appears without
    // moving the selection. The result is false so that fnSave can return it directly.
    const auto it = std::find(m_vecShown.begin(), m_vecShown.end(), FindRow(strId));
    if (it != m_vecShown.end())
        m_pFrame->SetCurrentIndex(static_cast<int>(it - m_vecShown.begin()));
    MsgBox_ShowNote(strReason);
    return false;
}

bool CDlgForm::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The frame goes first; what it handles never reaches the page's Back and OK.
    return m_pFrame->eventFilter(pWatched, pEvent) || CDlgPage::eventFilter(pWatched, pEvent);
}

// The pointer holds until the next Reload. An empty id finds nothing, even if a row has one.
const CDlgForm::Row* CDlgForm::FindRow(const std::string& strId) const
{
    const auto it =
        std::find_if(m_vecRows.begin(), m_vecRows.end(), [&](const Row& row) { return row.field.strId == strId; });
    return it != m_vecRows.end() && !strId.empty() ? &*it : nullptr;
}

void CDlgForm::OnEdited(const std::string& strId)
{
    if (m_spec.fnOnChange)
        m_spec.fnOnChange(*this, strId);
    UpdateShownRows(false);
}

void CDlgForm::UpdateShownRows(bool bForce)
{
    std::vector<const Row*> vecShown;
    QVector<QWidgetPair> vecPairs;
    for (const Row& row : m_vecRows)
    {
        if (row.field.fnShown && !row.field.fnShown(*this))
            continue;
        vecShown.push_back(&row);
        vecPairs.append({Translate(row.field.strCaption), row.pWidget});
    }
    if (!bForce && vecShown == m_vecShown)
        return;

    // Rows may have come or gone above the one that is being edited.
    const QWidget* pCurrent = m_pFrame->GetCurrentWidget();
    // If a row appears above the edited one at index 1, the edited one is found again at 2. After
    // a reload no row has the old widget, so the index itself is kept.
    const auto it =
        std::find_if(vecShown.begin(), vecShown.end(), [=](const Row* p) { return p->pWidget == pCurrent; });
    const int nCurrent = it != vecShown.end() ? static_cast<int>(it - vecShown.begin()) : m_pFrame->GetCurrentIndex();
    m_vecShown = std::move(vecShown);
    m_pFrame->SetContent(&vecPairs, true, false);
    m_pFrame->SetCurrentIndex(nCurrent);
}

void CDlgForm::UpdateKeys()
{
    std::vector<Key> vecMiddle;
    // Judged by all rows, hidden ones included, so the keys need no update when rows come and go.
    if (std::any_of(m_vecRows.begin(), m_vecRows.end(),
                    [](const Row& row) { return row.field.eKind != FormField::INFO; }))
        vecMiddle = {{SOFTKEY_ACTION_IME, {}}, {SOFTKEY_ACTION_DELETE, {}}};
    for (const FormCommand& command : m_spec.vecKeys)
        vecMiddle.push_back({command.strLabel, [this, command] { command.fnRun(*this); }});

    SetKeys(BackKey(), std::move(vecMiddle), m_spec.fnSave ? Key{m_spec.strSaveLabel, [this] { Save(); }} : Key());
}

void CDlgForm::Save()
{
    // Hidden rows are not checked, though fnSave can still read them. The first bad row ends the
    // save.
    for (const Row* pRow : m_vecShown)
    {
        const FormField& field = pRow->field;
        const QString strText = toQString(GetFieldValue(pRow->pWidget));
        const bool bTyped = field.eKind == FormField::TEXT || field.eKind == FormField::PASSWORD;
        // Blanks alone count as missing in a required field. In an optional one they go on to the
        // format check.
        const bool bMissing = field.bRequired && strText.trimmed().isEmpty();
        if (bMissing || (bTyped && !strText.isEmpty() && !CCheckFormat::IsFormatValid(strText, field.eType)))
        {
            const QString strReason = Translate(bMissing ? "%1 cannot be empty!" : "%1 is invalid!");
            Refuse(strReason.arg(Translate(field.strCaption)).toStdString(), field.strId);
            return;
        }
    }

    // When fnSave returns false the form stays open with its edits.
    if (m_spec.fnSave(*this))
        Close();
}
