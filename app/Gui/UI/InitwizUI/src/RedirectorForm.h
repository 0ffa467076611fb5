#pragma once

#include <viewcore/FrameSetting.h>

#include <string>

class QLineEdit;

/// Asks for the login to the server that the redirect service named.
class CRedirectorForm : public CFrameSetting
{
public:
    explicit CRedirectorForm(QWidget* pParent);

    /// Empties both fields and goes to the first.
    void Clear();
    std::string GetUserName() const;
    std::string GetPassword() const;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QLineEdit* const m_pUserName;
    QLineEdit* const m_pPassword;
};
