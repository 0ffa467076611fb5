/*
 * Declares the text dialog, a scroll page around one label that is refilled from the spec on every
 * reload.
 */
#pragma once

#include "DlgPage.h"

#include <baseview/TextPage.h>

class CScrollPage;

class CDlgText : public CDlgPageOf<CPage>
{
    Q_OBJECT

public:
    CDlgText();

    void Start(TextSpec spec);

    void Reload() override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    TextSpec m_spec;
    CScrollPage* const m_pScroll;
    QLabel* const m_pText;
};
