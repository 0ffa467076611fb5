#pragma once

#include <kvamsg/KvaMsgHandler.h>
#include <sundry/Status.h>

#include <list>

namespace NS_CU
{

/// The status list behind <sundry/Status.h>, which describes the operations. It keeps the items for the network, the
/// keypad lock and the VPN up to date by itself.
class CStatusManager
{
public:
    static CStatusManager* GetInstance();
    static void ReleaseInstance();

    void AddStatus(int nId, const std::string& strText);
    void RemoveStatus(int nId);
    void RefreshStatus(int nId, const std::string& strText);

    int GetPopupStatus(int nId);
    void SetPopupStatus(int nId, int nPopupStatus);
    void ClearPopupFlag(int nId);
    void PopupStatus(int nId);

    bool GetTopStateList(TopPhoneStateList* pList) const;

    void TurnOn();
    void TurnOff() { m_bTurnedOn = false; }

private:
    struct StatusItem
    {
        int nId;
        std::string strText;
        int nPopupStatus;
    };

    CStatusManager();
    void MyInit();

    StatusItem* FindItem(int nId);
    void EraseGroupOf(int nId);
    void Announce() const;

    void OnNetworkStatus(const msgObject& msg);
    void OnIpConflict(const msgObject& msg);
    void OnVpnStatus(const msgObject& msg);
    void ShowNetworkFault(const char* pszText);
    void ClearNetworkFault();
    void ProcessStatusMSG(const msgObject& msg);

    static CStatusManager* m_pManager;

    std::list<StatusItem> m_listItem; ///< Newest first; at most one of each group.
    bool m_bTurnedOn = false;
    std::list<CMsgSubscription> m_subscriptions;
};

/// The item for a conflict that is still there. Unlike the other faults it is not renewed when reported again.
inline constexpr char TEXT_IP_STILL_CONFLICTED[] = "IP Conflicted";

} // namespace NS_CU
