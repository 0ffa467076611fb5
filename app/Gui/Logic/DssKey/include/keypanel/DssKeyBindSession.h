#pragma once

#include <callcore/CallOutParam.h>
#include <keypanel/DssKey.h>

class CBaseSession;

/// A key that starts calls and can be bound to one: it then shows that call's state, and a press acts on it.
/// The call logic does the binding; a key that is destroyed unties itself.
class CDssKeyBindSession : public CDssKey
{
public:
    ~CDssKeyBindSession() override;

    /// The account that the key calls on; -1 for none in particular.
    virtual int GetRealAccount();
    /// May be empty. Asking also readies GetCallOutParam for that number.
    virtual std::string GetCallOutNumber() = 0;
    /// The call has let go of the key.
    virtual void ProcessUnbindDsskey();
    virtual void SetTalkStatus(Dsskey_Status eStatus);

    /// What goes with every call that this key starts.
    CallOut_Param& GetCallOutParam() { return m_CallOutParam; }
    /// Null while the key is free.
    CBaseSession* GetBoundSession() const;

protected:
    using CDssKey::CDssKey;

    void InitDssKeyImpl(DssKeyLogicData& data) override;
    void FillDisplayData(DssKeyLogicData& data) override;

    /// Calls the key's number when no call has the focus, and otherwise lets the calls decide what the press means.
    bool CallOutByDsskey();
    /// Hands the press to the key's own call, or to the focused one when the key is free.
    bool PassPressToSession(CBaseSession& focused, bool& bRefresh);

    /// The list holds at most one status of each range.
    void SetLineStatus(Dsskey_Status eStatus, Dsskey_Status eLow, Dsskey_Status eHigh);
    void RemoveLineStatus(Dsskey_Status eLow, Dsskey_Status eHigh);

    CallOut_Param m_CallOutParam;
    int m_iLineId = -1;
    ZVList<int> m_listLineStatus;
};
