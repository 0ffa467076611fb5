#pragma once

#include "TalkDialog.h"

/// The members of the phone's own conference, to be muted or dropped one by one.
class CDlgConfManagerUI : public CTalkDialog
{
    Q_OBJECT

private:
    void Fill(const void* pRecord) override;

    int m_iChosen = 0;
};
