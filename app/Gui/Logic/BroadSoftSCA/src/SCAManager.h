#pragma once

#include "SCALog.h"
#include "SCAStatusManager.h"

#include <kva/Message.h>

#include <map>

class CCallInfo;

/// Keeps the appearances of each account that was there at the start. For any other account the queries answer
/// CN_SCA_STATUS_NONE, 0, null or false.
class CSCAManager
{
public:
    static CSCAManager* GetInstance();

    void Init();
    CSCAStatusManager* GetManagerByAccount(int nAccountId);

    BLF_STATUS_CODE GetCurrentSCAStatus(int nAccountId);
    BLF_STATUS_CODE GetStatusByIndex(int nIndex, int nAccountId);
    int GetFirstIndexByStatus(BLF_STATUS_CODE eStatus, int nAccountId);
    int GetFirstFreeIndex(int nAccountId);
    CSingleSession* GetSessionBySCAStatus(BLF_STATUS_CODE eStatus, int nAccountId);
    SCA_CallIn_Info* GetCallInData(int nAccountId, int nIndex);
    bool GetLineIndexCallInfo(int nAccountId, int nIndex, chString& strName, chString& strNumber);

    void ParseSCANotify(std::string_view text, int nAccountId);
    void SetFreeIndex(int nIndex, int nAccountId);
    void UpdateLightInfo(int nAccountId);
    void SeizeLine(CCallInfo* pCall, bool bSeize);

    bool ShowSCAStatus(int nAccountId);
    /// Brings the account's menu up to date, if it is open.
    void FlashShowMenu(int nAccountId);

private:
    CSCAManager() = default;

    static int OnStatusInfo(msgObject& msg);
    static int OnAccountChange(msgObject& msg);

    std::map<int, CSCAStatusManager> m_mapManagers;
    ScaMenuData m_menuData;
};
