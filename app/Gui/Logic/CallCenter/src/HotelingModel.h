#pragma once

#include <agentdesk/CallCenterApi.h>

enum HOTELING_ACTION : int
{
    HOTELING_ACTION_NONE = -1,
    HOTELING_ACTION_LOGOUT = 0,
    HOTELING_ACTION_LOGIN = 1,
};

struct hoteling_Request
{
    std::string strUserId{};
    std::string strPassword{};
    HOTELING_ACTION eAction = HOTELING_ACTION_NONE;
    bool bRemember = false;

    void Reset() { *this = {}; }
};

/// The guest whose profile the server lends to one of the phone's accounts.
class HotelingModel
{
public:
    HotelingModel();

    /// Every request carries the credentials of the last login that named a user, a logout too.
    bool ReqChangeHotelingStatus(const hoteling_Request& request);

    void GetUserId(std::string& strUserId) const;
    bool IsAutoLogin() const;
    int GetAccountId() const { return m_nAccountId; }
    void SetAccountId(int nAccountId) { m_nAccountId = nAccountId; }
    HOTELING_STATUS GetStatus() const { return m_eStatus; }
    void SetStatus(HOTELING_STATUS eStatus) { m_eStatus = eStatus; }
    const std::string& GetDisPlayName() const { return m_strDisplayName; }
    void SetDisPlayName(const std::string& strName) { m_strDisplayName = strName; }

private:
    void TakeCredentials(const hoteling_Request& request);

    int m_nAccountId;
    std::string m_strUserId;
    std::string m_strPassword;
    HOTELING_STATUS m_eStatus = HOTELING_STATUS_UNKNOWN;
    std::string m_strDisplayName;
};
