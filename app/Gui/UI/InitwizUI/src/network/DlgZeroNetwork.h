#pragma once

#include <viewcore/BaseSubPage.h>

#include <array>

/// The network page: one list of the rows of four pages that are never shown themselves. Each of those keeps its rows
/// in `m_vecWidgetPair`, and signals `ReLayout` when a selector has changed them.
/// A plain widget, not a dialog: a dialog hides itself when an Escape reaches it, and the setup would be left with an
/// empty screen and the network page's soft keys.
class CDlgZeroNetwork : public QWidget
{
public:
    explicit CDlgZeroNetwork(QWidget* pParent);

    /// Shows the stored settings; what was typed and not saved is lost.
    void Init();
    /// True when the user may leave. Otherwise a message box says why not.
    bool SaveNetworkData();

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    /// Joins the rows anew, and makes that row of that page current.
    void DoReLayout(const CBaseDialog* pChanged, int iSelectIndex);
    bool IsStatusChanged() const;
    bool CheckInputData();
    void SetErrorFocus(QLineEdit* pEdit);

    CFrameSetting* const m_pFrame;
    /// Also the order of saving: the VLAN page has to see the connection type that was chosen along with it.
    std::array<CDlgBaseSubPage*, 4> m_pages{};
    QVector<QWidgetPair> m_vecRows;
};
