#pragma once

#include <homeview/IdleScreenController.h>
#include <kvamsg/KvaMsgHandler.h>

namespace NS_IDLESCREEN
{

/// The display flags. Only a real change is announced.
class CIdleScreenModel
{
public:
    CIdleScreenModel() { MyInit(); }

    bool IsVpnOpen() const { return m_bVpnOpen; }
    void SetVpn(bool bOn) { Change(m_bVpnOpen, bOn, IDLE_NOTIFY_VPN); }
    int GetCurrentLine() const { return m_nCurrentLine; }
    void SetCurrentLine(int nLine) { Change(m_nCurrentLine, nLine, IDLE_NOTIFY_CURRENT_LINE); }
    bool IsBroadSoftContactUsed() const { return m_bBroadSoftContactUsed; }
    void SetBroadSoftContactUsed(bool bUsed) { Change(m_bBroadSoftContactUsed, bUsed, IDLE_NOTIFY_HOSTED_CONTACTS); }
    bool IsCallLogUsed() const { return m_bCallLogUsed; }
    void SetCallLogUsed(bool bUsed) { Change(m_bCallLogUsed, bUsed, IDLE_NOTIFY_HOSTED_CALL_LOG); }
    bool IsContactAndCallLogOpen() const { return m_bContactAndCallLogOpen; }
    void SetContactAndCallLog(bool bOpen)
    {
        Change(m_bContactAndCallLogOpen, bOpen, IDLE_NOTIFY_CONTACTS_AND_CALL_LOG);
    }
    bool IsHotDeskingOpen() const { return m_bHotDeskingOpen; }
    void SetHotDesking(bool bOpen) { Change(m_bHotDeskingOpen, bOpen, IDLE_NOTIFY_HOT_DESKING); }
    void SetCurrentAccoutId(int nId) { Change(m_nCurrentAccountId, nId, IDLE_NOTIFY_CURRENT_ACCOUNT); }

private:
    void MyInit();

    template <class Value>
    static void Change(Value& field, Value value, unsigned uNotification)
    {
        if (std::exchange(field, value) != value)
            KvaMsgHandler_NotifyApp(false, uNotification, 0, value);
    }

    bool m_bVpnOpen = false;
    int m_nCurrentLine = -1;
    bool m_bBroadSoftContactUsed = false;
    bool m_bCallLogUsed = false;
    bool m_bContactAndCallLogOpen = false;
    bool m_bHotDeskingOpen = false;
    int m_nCurrentAccountId = -1;
};

} // namespace NS_IDLESCREEN
