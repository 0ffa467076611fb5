#pragma once

#include "DialSuggestions.h"
#include "TalkDialog.h"

#include <callcore/RoutineData.h>

class QLineEdit;

/// The entry of a number: to call it, or to forward, transfer, pick up, park or retrieve a call.
class CDlgDialingUI : public CTalkDialog
{
    Q_OBJECT

public:
    CDlgDialingUI();

    std::string GetText() const;

    /// Built once: nearly every call opens it, and a key pressed on the idle screen should not wait for its widgets.
    bool IsReUsed() override { return true; }
    void OnRecycle() override { Clear(); }
    void Clear() override;

private:
    void SelectConfiguredInput();
    void Fill(const void* pRecord) override;
    void OnCovered(bool bCovered) override;
    bool OnAction(const QString& strAction) override;

    void OnTextEdited();
    void Confirm();
    Command AfterSuggestion(Command command);
    void OfferSuggestions(const DataDial& data);
    void OfferTransfer(const DataDial& data);
    void OfferFeatures(const CCallInfo& call);

    QLineEdit* const m_pEdit;
    CDialSuggestions m_suggestions{*m_pCard};
    int m_iChosenTarget = 0;
};
