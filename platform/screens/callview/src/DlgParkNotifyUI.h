#pragma once

#include "TalkDialog.h"

/// A call that is parked against one of the phone's lines.
class CDlgParkNotifyUI : public CTalkDialog
{
    Q_OBJECT

private:
    void Fill(const void* pRecord) override;
};
