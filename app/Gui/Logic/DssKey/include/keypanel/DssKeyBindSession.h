#pragma once

#include <callcore/CallOutParam.h>
#include <keypanel/DssKey.h>

/// A key that starts calls and can be bound to one: it then shows that call's state, and a press acts on it.
class CDssKeyBindSession : public CDssKey
{
public:
    ~CDssKeyBindSession() override;

    /// The account that the key calls on; -1 for none in particular.
    virtual int GetRealAccount();
    /// May be empty.
    virtual std::string GetCallOutNumber() = 0;
    /// The call has let go of the key.
    virtual void ProcessUnbindDsskey();
    virtual void SetTalkStatus(Dsskey_Status eStatus);

    /// What goes with every call that this key starts.
    CallOut_Param& GetCallOutParam() { return m_CallOutParam; }

protected:
    explicit CDssKeyBindSession(DssKey_Type eType) : CDssKey(eType) {}

    CallOut_Param m_CallOutParam;
    int m_iLineId = -1;
};
