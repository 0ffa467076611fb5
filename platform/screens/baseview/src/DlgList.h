/*
 * Declares the list dialog, which joins a row view, a search field and a label for the empty list,
 * and runs commands on the current row.
 */
#pragma once

#include "DlgPage.h"

#include <baseview/ListPage.h>

class CListView;
class CTextLabel;
class QLineEdit;

class CDlgList : public CDlgPageOf<CListPage>
{
    Q_OBJECT

public:
    CDlgList();

    void Start(ListSpec spec);

    void Reload() override;
    const ListRow* GetCurrentRow() const override;
    void SelectRow(int nIndex) override;
    void OpenCurrentRow() override;
    std::string GetSearchText() const override;
    void SetEmptyText(const std::string& strText) override;

    void OnFocusChanged(bool bFocus) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool IsSearching() const;
    void ShowSearch(bool bShow);
    void OnSearchChanged();
    void OnCurrentRowChanged();
    void UpdateKeys();

    std::vector<ListCommand> FilterOffered(std::vector<ListCommand> vecCommands) const;
    Key MakeKey(const ListCommand& command);
    /* Needs a command with a function; FilterOffered drops those without one. */
    void Run(const ListCommand& command, ListRow row);
    void OpenOptions(std::vector<ListCommand> vecOptions);

    ListSpec m_spec;
    CListView* const m_pView;
    QLineEdit* const m_pSearch;
    CTextLabel* const m_pEmpty;
    /* Set while the list lacks the focus, so that regaining it triggers a reload but the first
       focus does not. */
    bool m_bCovered = false;
};
