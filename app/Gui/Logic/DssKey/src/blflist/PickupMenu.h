#pragma once

#include <ZVSTL/ZVList.h>
#include <kva/Message.h>
#include <protocol/KeyStatus.h>

#include <string>
#include <vector>

/// The watched parties that ring, in the order in which they began. It has the call screens offer them for pickup
/// while the phone is idle. GUI thread only.
class CPickupMenu
{
public:
    static CPickupMenu* GetInstance();

    void Init();

    bool BeNeedShowPickupMenu() const;
    /// Forgets the parties; the next change starts afresh.
    void CancelPickupMenuShow();
    void GetMenuList(ZVList<std::string>& listLines) const;
    bool GetKeyStatusByIndex(key_status& status, int nIndex) const;

private:
    using Records = std::vector<key_status>;

    CPickupMenu() = default;

    void OnPickupUpdateMsg(const msgObject& msg);
    /// True when the list changed.
    bool ProcessMsgData(const msgObject& msg);
    /// Always true.
    bool TakeCompleteSet(const Records& vecRecords);
    bool TakeChanges(const Records& vecRecords);
    bool RemoveLineStatusExceptKept(const key_status& ended, const Records& vecKept);
    void PopupPickupMenu() const;

    Records m_listKeyStatus;
};
