#pragma once

#include "InCallDialog.h"

class CCallInfo;
struct DataTalking2UI;

/// A call that is up, a conference on a server, or a call that the far end is transferring.
class CDlgTalkingUI : public CInCallDialog
{
    Q_OBJECT

private:
    void Fill(const void* pRecord) override;
    void OnKeyActivity(int iKey) override;
    bool OnAction(const QString& strAction) override;

    void ShowRemark(const DataTalking2UI& data);
    void OfferFurtherCalls(const DataTalking2UI& data);
    void OfferServerFeatures(const CCallInfo& call);
    void OfferDoorPhone();

    bool m_bShowsFailure = false;
};
