/*
 * Shows rows from the caller's ListSpec with an optional search field, and offers the commands
 * that suit the current row. Moving the selection, reloading and searching all end in UpdateKeys,
 * which rebuilds the soft keys. A command gets a copy of its row, and the list reloads afterwards,
 * or once it is on top again. Surplus commands go to an option menu, which is itself a list page.
 */
#include "DlgList.h"

#include "ListView.h"

#include <ime/Ime.h>
#include <mainframe/MainWnd.h>
#include <protocol/PhoneKeys.h>
#include <skin/Colors.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/TextLabel.h>
#include <viewcore/WidgetStyle.h>

#include <QLineEdit>

namespace
{
constexpr int SEARCH_INSET = 4;
}

CListPage& Pages_OpenList(ListSpec spec)
{
    CDlgList& page = CDlgPage::Create<CDlgList>();
    page.Start(std::move(spec));
    return page;
}

CDlgList::CDlgList()
    : m_pView(new CListView(this)), m_pSearch(new QLineEdit(this)),
      m_pEmpty(new CTextLabel(this, FONT_NORMAL, Qt::AlignHCenter))
{
    m_pEmpty->setGeometry(PAGE_MARGIN, (PAGE_HEIGHT - ROW_HEIGHT) / 2, SCREEN_WIDTH - 2 * PAGE_MARGIN, ROW_HEIGHT);
    m_pEmpty->SetColor(COLOR_TEXT_DIM);
    m_pSearch->setGeometry(PAGE_MARGIN, SEARCH_INSET, SCREEN_WIDTH - 2 * PAGE_MARGIN, ROW_HEIGHT - 2 * SEARCH_INSET);
    m_pSearch->setPlaceholderText(Translate("Search"));
    m_pSearch->hide();
    SetLineEditStyle(m_pSearch);
    CCheckFormat::SetMaxLength(m_pSearch, EDIT_TYPE_TEXT);
    qInstallIME(m_pSearch, IME_LETTERS_FIRST);
    m_pView->setFocus();

    connect(m_pView, &CListView::CurrentIndexChanged, this, &CDlgList::OnCurrentRowChanged);
    connect(m_pView, &CListView::CurrentRowTouched, this, &CDlgList::OpenCurrentRow);
    connect(m_pSearch, &QLineEdit::textChanged, this, &CDlgList::OnSearchChanged);
}

void CDlgList::Start(ListSpec spec)
{
    m_spec = std::move(spec);
    Prepare(m_spec.strTitle);
    SetEmptyText(m_spec.strEmptyText);
    Reload();
    // The rows have to be loaded before one of them can be selected.
    SelectRow(m_spec.nFirstRow);
    UIManager_UpdateWnd(this);
}

void CDlgList::Reload()
{
    if (!m_bOpen)
        return;

    // This load also settles a reload that was still pending.
    m_bStale = false;
    m_pView->SetRows(m_spec.fnRows(GetSearchText()));
    m_pEmpty->setVisible(GetCurrentRow() == nullptr);
    // Called directly, because the row's content or the count may differ while the index stays the
    // same.
    OnCurrentRowChanged();
}

const ListRow* CDlgList::GetCurrentRow() const
{
    return m_pView->GetCurrentRow();
}

void CDlgList::SelectRow(int nIndex)
{
    m_pView->SetCurrentIndex(nIndex);
}

void CDlgList::OpenCurrentRow()
{
    // The same filter as for the OK key, so touching a row cannot run a command that is not
    // offered for it.
    if (!FilterOffered({m_spec.cmdOpen}).empty())
        MakeKey(m_spec.cmdOpen).fnRun();
}

std::string CDlgList::GetSearchText() const
{
    return m_pSearch->text().toStdString();
}

void CDlgList::SetEmptyText(const std::string& strText)
{
    m_pEmpty->setText(Translate(strText));
}

void CDlgList::OnFocusChanged(bool bFocus)
{
    // Whatever covered the list may have changed its rows. A box acts on its answer after it has gone, hence the wait.
    if (std::exchange(m_bCovered, !bFocus) && bFocus)
        QMetaObject::invokeMethod(
            this, [this] { ReloadWhenSeen(); }, Qt::QueuedConnection);
}

bool CDlgList::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const int iKey = GetPressedKey(pEvent);
    // Comes before mapKeys, so Cancel ends a search even if the caller has bound that key. Outside
    // a search the caller's binding wins over everything below.
    if (IsSearching() && iKey == PHONE_KEY_CANCEL)
    {
        ShowSearch(false);
        return true;
    }
    if (const auto it = m_spec.mapKeys.find(iKey); it != m_spec.mapKeys.end())
    {
        // A copy: the page may close on the way.
        const auto fnRun = it->second;
        fnRun(*this);
        return true;
    }
    if (!IsSearching() && m_spec.bSearch && IsDialPadKey(iKey))
    {
        // The field is shown and cleared before it gets the event, so the key that starts the
        // search is also its first input.
        ShowSearch(true);
        return qPassEventToEdit(m_pSearch, pEvent);
    }
    if (!IsSearching() && (iKey == PHONE_KEY_LEFT || iKey == PHONE_KEY_RIGHT))
    {
        m_pView->TurnScreens(iKey == PHONE_KEY_LEFT ? -1 : 1);
        return true;
    }
    return m_pView->ProcessPhonekey(iKey) || CDlgPage::eventFilter(pWatched, pEvent);
}

bool CDlgList::IsSearching() const
{
    // isVisible would also be false whenever the page itself is not on screen.
    return !m_pSearch->isHidden();
}

void CDlgList::ShowSearch(bool bShow)
{
    const int nTop = bShow ? ROW_HEIGHT : 0;
    m_pView->SetRect(0, nTop, SCREEN_WIDTH, PAGE_HEIGHT - nTop);
    // Visibility changes before the clearing, because clearing a typed text reloads the list and
    // rebuilds the keys for the new mode. An empty field emits no signal, hence the separate
    // UpdateKeys below.
    m_pSearch->setVisible(bShow);
    m_pSearch->clear();

    QWidget* pFocus = bShow ? static_cast<QWidget*>(m_pSearch) : m_pView;
    pFocus->setFocus();
    UpdateKeys();
    GetMainWndInstance()->DisplayIMESoftkey(pFocus);
}

void CDlgList::OnSearchChanged()
{
    // Runs before the reload, so the handler can prepare what fnRows will return.
    if (m_spec.fnOnSearch)
        m_spec.fnOnSearch(*this, GetSearchText());
    Reload();
    SelectRow(0);
}

void CDlgList::OnCurrentRowChanged()
{
    const ListRow* pRow = GetCurrentRow();
    const QString strRow = pRow != nullptr ? toQString(pRow->strText) : QString();
    m_pView->setAccessibleName(strRow);
    m_pSearch->setAccessibleName(strRow);

    const int nCount = m_pView->GetRowCount();
    // The third of 12 rows gives "3/12"; a single row or none gives no note. It is set before
    // UpdateKeys, which announces the change of the frame.
    m_strTitleNote = nCount > 1 ? QStringLiteral("%1/%2").arg(m_pView->GetCurrentIndex() + 1).arg(nCount) : QString();
    UpdateKeys();
}

void CDlgList::UpdateKeys()
{
    const std::vector<ListCommand> vecKeys = FilterOffered(m_spec.vecKeys);
    std::vector<ListCommand> vecOptions = FilterOffered(m_spec.vecOptions);
    // During a search the input method and delete keys take the middle places, so the key commands
    // move into the option menu.
    if (IsSearching())
        vecOptions.insert(vecOptions.end(), vecKeys.begin(), vecKeys.end());

    const Key optionKey{"Option", [this, vecOptions] { OpenOptions(vecOptions); }};
    const Key openKey = FilterOffered({m_spec.cmdOpen}).empty() ? Key() : MakeKey(m_spec.cmdOpen);
    if (IsSearching())
    {
        const Key cancelKey{"Cancel", [this] { ShowSearch(false); }};
        SetKeys(vecOptions.empty() ? cancelKey : optionKey, {{SOFTKEY_ACTION_IME, {}}, {SOFTKEY_ACTION_DELETE, {}}},
                openKey);
        return;
    }

    std::vector<Key> vecMiddle;
    if (!vecOptions.empty())
        vecMiddle.push_back(optionKey);
    for (const ListCommand& command : vecKeys)
        vecMiddle.push_back(MakeKey(command));
    SetKeys(BackKey(), std::move(vecMiddle), openKey);
}

// Keeps the order of the commands. Without a current row, fnOffered is asked with a blank one.
std::vector<ListCommand> CDlgList::FilterOffered(std::vector<ListCommand> vecCommands) const
{
    const ListRow* pRow = GetCurrentRow();
    std::erase_if(vecCommands, [=](const ListCommand& command) {
        return !command.fnRun || (command.bNeedsRow && pRow == nullptr) ||
               (command.fnOffered && !command.fnOffered(pRow != nullptr ? *pRow : ListRow()));
    });
    return vecCommands;
}

CDlgPage::Key CDlgList::MakeKey(const ListCommand& command)
{
    // The row is looked up when the key is pressed, not when it is made.
    return {command.strLabel, [this, command] { Run(command, GetCurrentRow() ? *GetCurrentRow() : ListRow()); }};
}

// The row comes by value, because the command may reload the list and so replace its rows.
void CDlgList::Run(const ListCommand& command, ListRow row)
{
    command.fnRun(*this, row);
    ReloadWhenSeen();
}

void CDlgList::OpenOptions(std::vector<ListCommand> vecOptions)
{
    std::vector<ListRow> vecRows;
    // The id is the position in vecOptions: the first option gets 0, the second 1.
    for (const ListCommand& command : vecOptions)
        vecRows.push_back({.strText = Pages_Translate(command.strLabel), .nId = static_cast<int>(vecRows.size())});

    // The option is for the row that is current now, whatever a reload does to the list meanwhile.
    const ListRow row = GetCurrentRow() != nullptr ? *GetCurrentRow() : ListRow();
    const auto choose = [pList = QPointer<CDlgList>(this), vecOptions, row](CListPage& menu, const ListRow& option) {
        // The menu closes first, so the command starts with the list uncovered. The list may have
        // closed meanwhile, hence the check.
        menu.Close();
        if (pList != nullptr && pList->IsOpen())
            pList->Run(vecOptions[option.nId], row);
    };
    Pages_OpenList(
        {.strTitle = "Option", .fnRows = [vecRows](const std::string&) { return vecRows; }, .cmdOpen = {"OK", choose}});
}
