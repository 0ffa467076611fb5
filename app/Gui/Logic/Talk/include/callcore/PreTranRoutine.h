#pragma once

#include <callcore/DialRoutine.h>

/// The dial screen for the target of a transfer. Its session's transfer sponsor is the call to be transferred.
///
/// The transfer action sends that call to the number at once, or to one of the other calls. Dialling places a
/// consultation call, which keeps the sponsor. When the sponsor ends, this becomes a plain dial screen.
class CPreTranRoutine : public CDialRoutine
{
public:
    CPreTranRoutine() : CDialRoutine(RS_PRE_TRAN) {}

    void AfterRoutineCreate(void* pParam) override;
    void RefreshRoutine() override;
    bool OnActionEvent(DataUI2Logic* pAction, bool& bRefresh) override;
    bool ProcessChannelKey(int iKey, bool& bRefresh) override;
    bool ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh) override;
    bool ProcessBeforeCallOut(const std::string& strNumber, CAccount* pAccount) override;
    bool DialByCurrentRoutine(const std::string& strNumber, const std::string& strName, int iAccountID) override;
    void* GetDataToUI() override;
    SESSION_STATE GetHostSessionState() override { return SESSION_PRE_TRAN; }

private:
    CSingleSession* GetSponsor() const;
    bool ProcessTranAction(int iCallID, const char* pszNumber);
    bool BlindTransfer(const std::string& strNumber);
    void TransferViaDSSkey(CDssKey* pKey);
    void AddTransferToTarget(std::list<CCallInfo*>& listTargets) const;
};
