#pragma once

#include <baseview/Pages.h>
#include <kvamsg/KvaMsgHandler.h>
#include <viewcore/BaseDialog.h>
#include <viewcore/DialogFactory.h>
#include <viewcore/ShownText.h>
#include <windowmgr/UIManager.h>

#include <QPointer>

/// The dialog side of what all pages share: title, soft keys as functions, Back, listening and closing.
class CDlgPage : public CBaseDialog
{
    Q_OBJECT

public:
    template <class Page>
    static Page& Create()
    {
        return *static_cast<Page*>(UIManager_CreatePrivateDlg(Page::staticMetaObject.className(), ""));
    }

    virtual CPage& AsPage() = 0;
    const std::string& GetGroup() const { return m_strGroup; }

    void Init() override;
    void OnRecycle() override;
    bool AllowKeyPadEventOnKeyLock(int, bool) override { return m_bAllowedWhileLocked; }
    bool AllowMouseEventOnKeyLock(MOUSE_EVENT_TYPE, int, int) override { return m_bAllowedWhileLocked; }
    bool OnAction(const QString& strAction) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

protected:
    /// Without a function the label is an action of the main window's, or empty for a blank key.
    struct Key
    {
        std::string strLabel;
        std::function<void()> fnRun;
    };

    /// Takes its place in the stack: action, group and title. The content is not loaded yet.
    void Prepare(const std::string& strTitle);
    /// The first key, up to two in the middle and the last one, which is also OK. Further ones follow behind "More".
    void SetKeys(Key first, std::vector<Key> vecMiddle, Key last);
    Key BackKey()
    {
        return {"Back", [this] { GoBack(); }};
    }
    void GoBack();
    /// Now if the page is on top, otherwise when it next is.
    void ReloadWhenSeen();

    std::string m_strAction;
    std::string m_strGroup;
    std::function<void()> m_fnBack;
    std::vector<std::function<void()>> m_vecOnClose;
    std::vector<CMsgSubscription> m_vecSubscriptions;
    bool m_bOpen = true;
    bool m_bStale = false;
    bool m_bAllowedWhileLocked = false;

private:
    std::vector<Key> m_vecKeys;
};

/// Joins that to the public interface of one kind of page.
template <class Interface>
class CDlgPageOf : public CDlgPage, public Interface
{
public:
    CPage& AsPage() override { return *this; }

    const std::string& GetAction() const override { return m_strAction; }
    void SetPageTitle(const std::string& strTitle) override
    {
        m_strTitle = ShownText(strTitle);
        emit FrameChanged();
    }

    void Close() override { UIManager_PutPrivateDlg(this); }
    bool IsOpen() const override { return m_bOpen; }

    void Listen(unsigned uMessage, std::function<void(msgObject&)> fnHandler) override
    {
        if (m_bOpen)
            m_vecSubscriptions.emplace_back(uMessage, std::move(fnHandler));
    }
    void ReloadOn(unsigned uMessage) override
    {
        Listen(uMessage, [this](msgObject&) { ReloadWhenSeen(); });
    }
    void OnBack(std::function<void()> fnBack) override { m_fnBack = std::move(fnBack); }
    void OnClose(std::function<void()> fnClosed) override { m_vecOnClose.push_back(std::move(fnClosed)); }
    std::function<void()> WhileOpen(std::function<void()> fnRun) override
    {
        return [pPage = QPointer<CDlgPageOf>(this), fnRun = std::move(fnRun)] {
            if (pPage != nullptr && pPage->IsOpen())
                fnRun();
        };
    }

    void SetGroup(const std::string& strGroup) override { m_strGroup = strGroup; }
    void KeepOpen() override { m_nFlags |= DLG_FLAG_STAYS_OPEN; }
    void AllowWhileLocked() override { m_bAllowedWhileLocked = true; }
};

/// The click action whose opener is running, for the first page that it opens; empty after that.
std::string TakeOpeningAction();
