#pragma once

#include "TalkDialog.h"

/// An incoming call, or one that comes back from a failed transfer.
class CDlgRingingUI : public CTalkDialog
{
    Q_OBJECT

private:
    void Fill(const void* pRecord) override;
    void OnKeyActivity(int iKey) override;
};
