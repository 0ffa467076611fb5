#pragma once

#include <viewcore/BaseDialog.h>

/// Shows the help pictures one at a time. The arrows turn the pages, round and round. What a picture says, where its
/// file carries that as text, is the dialog's accessible description, which the screen's description reads out.
class CDlgHelp : public CBaseDialog
{
    Q_OBJECT

public:
    CDlgHelp();

    bool OnAction(const QString& strAction) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void Turn(bool bForward);
    void ShowPicture(const std::string& strPath);

    QString m_strPicture;
};
