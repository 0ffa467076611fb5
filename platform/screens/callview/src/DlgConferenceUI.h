#pragma once

#include "InCallDialog.h"

/// A conference that the phone mixes itself.
class CDlgConferenceUI : public CInCallDialog
{
    Q_OBJECT

private:
    void Fill(const void* pRecord) override;
};
