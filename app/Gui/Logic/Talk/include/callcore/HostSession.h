#pragma once

#include <callcore/BaseSession.h>

/// What the local conference and the transfer pair have in common: they have no call of their own, and keys act on
/// their sub-sessions together.
class CHostSession : public CBaseSession
{
public:
    /// Ends the session together with the calls it joins.
    virtual void ExitSessionAndSub() = 0;

    bool ProcessChannelKey(int iKey, bool& bRefresh) override;
    bool ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh) override;
    bool ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) override;
    bool ProcessUnFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) override;
    bool ProcessBeforeCallOut(const std::string& strNumber, CAccount* pAccount) override;

    bool IsTalkSession() const override { return true; }
    bool IsInHold() const override;
    bool IsInHeld() const override;

protected:
    using CBaseSession::CBaseSession;

    /// The sub-session that gets the channel keys that do not end the call; may be null.
    virtual CBaseSession* GetChannelKeySession() const = 0;
    /// The account of the dial screen that opens when the session's line key has put it on hold.
    virtual int GetNewCallAccountID(CDssKeyBindSession& lineKey) const = 0;

    bool OnEndAction(const DataUI2Logic& data);
    bool OnHoldAction(bool bHold, bool& bRefresh);
    /// Refreshes the screen with a reason, in place of the caller's plain refresh.
    static void RefreshFor(UPDATE_REASON eReason, bool& bRefresh);
};
