#pragma once

#include <baseview/Pages.h>

#include <map>
#include <vector>

// A page of rows: a menu, a directory, a log, a choice. Up and Down move by a row, Left and Right by a screen.
//
//     CListPage& page = Pages_OpenList({
//         .strTitle = "Contacts",
//         .fnRows = [](const std::string& strSearch) { return FindContacts(strSearch); },
//         .cmdOpen = {"Send", [](CListPage&, const ListRow& row) { Dial(row.strDetail); }},
//         .vecKeys = {{"Add", [](CListPage&, const ListRow&) { OpenContactForm(); }, false}},
//         .vecOptions = {{"Delete", [](CListPage&, const ListRow& row) { Delete(row.nId); }}},
//         .bSearch = true,
//     });
//     page.ReloadOn(CONTACTS_CHANGED);
//
// The rows are read again after every command, after a confirmation and when the page is back on top, and the current
// row stays current. Rows that take time: start the request in the opener or in `fnOnSearch`, say "Loading..." with
// `SetEmptyText`, and `Reload` from `Listen`.

enum ROW_MARK : int
{
    ROW_MARK_NONE = 0,
    ROW_MARK_OFF = 1, ///< an empty radio button
    ROW_MARK_ON = 2,
};

struct ListRow
{
    std::string strText{};
    std::string strDetail{}; ///< smaller, at the right
    std::string strIcon{};   ///< a device path
    ROW_MARK eMark = ROW_MARK_NONE;
    int nId = 0; ///< these two are the feature's own, and recognise the row after a reload
    std::string strId{};
};

class CListPage;

struct ListCommand
{
    std::string strLabel{};
    std::function<void(CListPage& page, const ListRow& row)> fnRun{};
    bool bNeedsRow = true; ///< otherwise it is offered on an empty list too, and gets an empty row there
    std::function<bool(const ListRow& row)> fnOffered{}; ///< always, when not given
};

struct ListSpec
{
    std::string strTitle{}; ///< when empty, the menu's title for the click action
    /// All rows that match what has been typed.
    std::function<std::vector<ListRow>(const std::string& strSearch)> fnRows{};

    ListCommand cmdOpen{};                 ///< OK, the last soft key, and a touch on the current row
    std::vector<ListCommand> vecKeys{};    ///< the soft keys in the middle; during a search they join the options
    std::vector<ListCommand> vecOptions{}; ///< a menu behind the "Option" soft key

    bool bSearch = false; ///< the dial pad opens a search field above the rows; Cancel closes it
    /// The search text has changed; the rows are read right after.
    std::function<void(CListPage& page, const std::string& strSearch)> fnOnSearch{};

    /// Phone keys that mean something on this page beyond moving and opening, by key code.
    std::map<int, std::function<void(CListPage& page)>> mapKeys{};

    std::string strEmptyText = "No entries";
    int nFirstRow = 0; ///< current at first
};

class CListPage : public CPage
{
public:
    /// Null on an empty list. Valid until the next reload.
    virtual const ListRow* GetCurrentRow() const = 0;
    virtual void SelectRow(int nIndex) = 0;
    /// As if OK had been pressed.
    virtual void OpenCurrentRow() = 0;
    virtual std::string GetSearchText() const = 0;
    /// What stands there while there are no rows. It is translated.
    virtual void SetEmptyText(const std::string& strText) = 0;

protected:
    ~CListPage() = default;
};

CListPage& Pages_OpenList(ListSpec spec);
