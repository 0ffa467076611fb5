#pragma once

#include "TalkDialog.h"

/// An outgoing call that has not been answered yet.
class CDlgConnectUI : public CTalkDialog
{
    Q_OBJECT

private:
    void Fill(const void* pRecord) override;
};
