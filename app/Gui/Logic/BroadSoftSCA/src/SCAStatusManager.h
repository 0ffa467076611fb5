#pragma once

#include <lines/LineState.h>
#include <sharedline/SharedLineData.h>

#include <list>
#include <string_view>

class CDssKeyLine;
class CSingleSession;

/// The appearances of one account, and the lights of its line keys. Each report of the server replaces all states;
/// before the first they are CN_SCA_STATUS_NONE.
class CSCAStatusManager
{
public:
    /// Forgets everything.
    void InitBSSCAManager(int nAccountId);
    /// False, and no change, for an empty text.
    bool ParseSCANotify(std::string_view text);

    BLF_STATUS_CODE GetStatusByIndex(int nIndex) const;
    /// 0 before the first report. There is always room for one more.
    int GetFirstFreeIndex();
    void SetFreeIndex(int nIndex);
    void SetStatus2Array(int nIndex, BLF_STATUS_CODE eStatus);

    /// The most urgent state: of all appearances, and of those that carry a call of this phone.
    BLF_STATUS_CODE GetHighSCAStatus() const;
    BLF_STATUS_CODE GetHighSCAStatusInPhone() const;
    /// What the line key last showed while this phone had no call on the line.
    BLF_STATUS_CODE GetCurrentSCAStatus() const { return m_eCurrentStatus; }

    void UpDateLightInfo();
    void LightCtrlSCADsskey(CDssKeyLine* pKey, BLF_STATUS_CODE eStatus) const;
    DSSKEY_LIGHT GetLightTypeByStatus(BLF_STATUS_CODE eStatus) const;
    void ProcessCallParkNotif(bool bParked) const;

    /// The appearances that carry a call.
    const std::vector<SCA_Info>& GetList() const { return m_vecCalls; }
    /// Calls that are held privately are nobody else's business.
    bool BeShowSharedCalls() const;
    const SCA_Info* GetFirstInfoByStatus(BLF_STATUS_CODE eStatus) const;
    const SCA_Info* GetScaInfoByIndex(int nIndex) const;
    CSingleSession* GetSessionBySCAStatus(BLF_STATUS_CODE eStatus) const;
    bool IsSessionExistBySCAAccount() const;

    void AddCallInInfo(int nIndex, const chString& strName, const chString& strNumber);
    SCA_CallIn_Info* GetCallInInfoByIndex(int nIndex);
    /// Drops the entries of appearances without a call.
    void UpDateCallInList();
    void ClearCallInList() { m_listCallIn.clear(); }

private:
    int GetAppearanceNum() const { return static_cast<int>(m_vecStatus.size()); }
    bool HasIndex(int nIndex) const { return nIndex >= 1 && nIndex <= GetAppearanceNum(); }
    CSingleSession* GetSession(int nIndex) const;
    void ReAllocArray();
    void LogStates() const;
    void LightKeyOfSession(const CSingleSession* pSession, BLF_STATUS_CODE eStatus) const;

    int m_nAccountId = INVALID_ACCOUNT_ID;
    std::vector<BLF_STATUS_CODE> m_vecStatus; ///< appearance 1 comes first
    std::vector<SCA_Info> m_vecCalls;
    std::list<SCA_CallIn_Info> m_listCallIn;
    BLF_STATUS_CODE m_eCurrentStatus = CN_SCA_STATUS_NONE;
};
