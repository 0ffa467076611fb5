#pragma once

#include <baseview/SubMenuData.h>
#include <kva/Message.h>

#include <functional>
#include <string>

// Pages are the screens behind the menus. A feature describes one as a list (<baseview/ListPage.h>), a form
// (<baseview/FormPage.h>) or a text (<baseview/TextPage.h>), and registers the function that opens it:
//
//     Pages_Register("account_*", [](const SubMenuData& request) {
//         const int nAccount = CommonAPI_ParseIdByClickAction(request.m_strAction, "account_x");
//         Pages_OpenForm({.fnFields = [=] { return AccountFields(nAccount); }, .fnSave = ...});
//         return true;
//     });
//
// Open pages lie on the window manager's stack: Back and Cancel close the top one and uncover the one before.
// Titles, captions, choices and key labels are translated; rows, values and running text are shown as they are, and
// never as markup. None of these headers needs Qt. GUI thread only.

/// What every kind of page can do. A page belongs to the window manager. It stays valid inside its own callbacks even
/// after it has closed; whatever else calls it later goes through `WhileOpen`.
class CPage
{
public:
    /// The click action that the page was opened for; empty when it did not come through the registry.
    virtual const std::string& GetAction() const = 0;
    /// Shows this text, untranslated, as the title, which may come from outside.
    virtual void SetPageTitle(const std::string& strTitle) = 0;

    /// Asks for the content again.
    virtual void Reload() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    /// Hands the page a message or notification for as long as it is open, also while it is covered.
    virtual void Listen(unsigned uMessage, std::function<void(msgObject&)> fnHandler) = 0;
    /// Reloads on that message; a covered page does so when it is back on top.
    virtual void ReloadOn(unsigned uMessage) = 0;
    /// Runs in place of closing when the user presses Back or Cancel.
    virtual void OnBack(std::function<void()> fnBack) = 0;
    /// Adds a function that runs once when the page closes, for whatever reason.
    virtual void OnClose(std::function<void()> fnClosed) = 0;
    /// Wraps a function so that it does nothing once the page has closed.
    virtual std::function<void()> WhileOpen(std::function<void()> fnRun) = 0;

    /// Puts the page, and those opened over it from now on, in a group for `Pages_CloseGroup`.
    virtual void SetGroup(const std::string& strGroup) = 0;
    /// Exempts it from the return to the idle screen after two minutes without a key.
    virtual void KeepOpen() = 0;
    /// Lets keys and touches through to it although all keys are locked.
    virtual void AllowWhileLocked() = 0;

protected:
    ~CPage() = default;
};

/// Opens a page for the request, and answers whether it did. `m_nReserved1` is the row to start on, or the caller's
/// parameter; for a menu `m_nReserved2` is non-zero when that row is to be opened at once.
using PageOpener = std::function<bool(const SubMenuData& request)>;

/// The name is what stands between the parentheses of a click action. One '*' in it matches any text, as in
/// "account_*" or "*.xml"; of several matches the one with the most fixed characters wins. A name can be replaced.
void Pages_Register(const std::string& strName, PageOpener fnOpen);
bool Pages_IsRegistered(const std::string& strAction);

/// Takes a click action or a bare name. False when the keypad lock forbids the page, when the opener fails, or, with a
/// note to the user, when nothing is registered or the page is above the user's level. The `BaseUI_Create*` functions
/// end here.
bool Pages_Open(const SubMenuData& request);

/// Null when a page is not the top window.
CPage* Pages_GetTop();
void Pages_CloseGroup(const std::string& strGroup);

/// The text in the current language, for rows and values.
std::string Pages_Translate(const std::string& strText);
/// A remark that goes by itself, and a question. Both return at once and translate their text.
void Pages_ShowNote(const std::string& strText);
void Pages_Confirm(const std::string& strText, std::function<void()> fnOnYes);
