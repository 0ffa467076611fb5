#pragma once

#include <QLabel>

#include <string>

/// The keys below the screen.
inline constexpr int SOFTKEY_COUNT = 4;

/// Two actions that the main window labels after the focused widget, and carries out unless the dialog does.
inline constexpr char SOFTKEY_ACTION_IME[] = "IME";
inline constexpr char SOFTKEY_ACTION_DELETE[] = "IMEDELETE";

/// One entry of a dialog's soft-key bar. An entry without an action is a blank key.
struct CSoftKeyBarData
{
    CSoftKeyBarData() = default;
    CSoftKeyBarData(QString strTitle, std::string strAction)
        : m_strSoftkeyAction(std::move(strAction)), m_strSoftkeyTitle(std::move(strTitle))
    {
    }

    void InitData() { *this = CSoftKeyBarData(); }

    bool m_bEnable = true;
    std::string m_strSoftkeyAction;
    QString m_strSoftkeyTitle; ///< already translated
    /// With a receiver, a press calls this slot, written as SLOT() gives it and taking a `qSoftButton*`. Without one,
    /// the action goes to the dialog's `OnAction`.
    std::string m_strSoftkeySlot;
    QObject* m_pReceiver = nullptr;
};

/// One key of the bar.
class qSoftButton : public QLabel
{
    Q_OBJECT

public:
    explicit qSoftButton(QWidget* pParent = nullptr);

    void SetEntry(const CSoftKeyBarData& entry);
    QString GetAction() const { return m_strAction; }

signals:
    void Touched();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    QString m_strAction;
};
