#pragma once

#include "TalkDialog.h"

/// The call center queue that a ringing call came through.
class CDlgACDCallInfo : public CTalkDialog
{
    Q_OBJECT

private:
    void Fill(const void* pRecord) override;
};
