#pragma once

// The server settings of the hosted directories and call logs. "item_1" in a click action names source 0.

#include <prefs/PageController.h>

struct BroadSoftDirectoryData
{
    std::string m_strDisplayName;
    std::string m_strServer;
    std::string m_strPort;
    std::string m_strUserName;
    std::string m_strPassword;

    void Reset() { *this = {}; }
};

/// The first of five notifications, one for each field above in turn. lParam is the source, and the text the new
/// value; the fifth is a password and must never be recorded.
inline constexpr unsigned SETTING_NOTIFY_DIRECTORY_SOURCE = 1214;
inline constexpr unsigned SETTING_NOTIFY_CALL_LOG_SOURCE = 1233;

namespace NS_SETTING
{

/// The settings of six sources, under keys such as "CallLog2Server". An index outside them has no effect.
class CHostedSourceKeys
{
public:
    static constexpr int SOURCE_COUNT = 6;

protected:
    enum Field
    {
        DISPLAY_NAME,
        SERVER,
        PORT,
        USER_NAME,
        PASSWORD,
        FIELD_COUNT
    };

    CHostedSourceKeys(const char* pszPrefix, unsigned uFirstNotification);

    void Store(int nIndex, Field eField, const std::string& strValue) const;
    void Store(int nIndex, const BroadSoftDirectoryData& data) const;
    bool Load(BroadSoftDirectoryData* pData, int nIndex) const;

private:
    std::string KeyOf(int nIndex, int nField) const;

    const char* m_pszPrefix;
    unsigned m_uFirstNotification;
};

class CBroadSoftDirectoryModel : public CHostedSourceKeys
{
public:
    CBroadSoftDirectoryModel() : CHostedSourceKeys("Account", SETTING_NOTIFY_DIRECTORY_SOURCE) {}

    void SetDisplayNameByIndex(int nIndex, const std::string& strValue) { Store(nIndex, DISPLAY_NAME, strValue); }
    void SetServerByIndex(int nIndex, const std::string& strValue) { Store(nIndex, SERVER, strValue); }
    void SetPortByIndex(int nIndex, const std::string& strValue) { Store(nIndex, PORT, strValue); }
    void SetUserNameByIndex(int nIndex, const std::string& strValue) { Store(nIndex, USER_NAME, strValue); }
    void SetPasswordByIndex(int nIndex, const std::string& strValue) { Store(nIndex, PASSWORD, strValue); }
    void SetBroadSoftDataByIndex(int nIndex, const BroadSoftDirectoryData& data) { Store(nIndex, data); }
    bool GetBroadSoftDataByIndex(BroadSoftDirectoryData* pData, int nIndex) const { return Load(pData, nIndex); }
};

class CBroadSoftCallLogModel : public CHostedSourceKeys
{
public:
    CBroadSoftCallLogModel() : CHostedSourceKeys("CallLog", SETTING_NOTIFY_CALL_LOG_SOURCE) {}

    void SetDisplayNameById(int nIndex, const std::string& strValue) { Store(nIndex, DISPLAY_NAME, strValue); }
    void SetServerById(int nIndex, const std::string& strValue) { Store(nIndex, SERVER, strValue); }
    void SetPortById(int nIndex, const std::string& strValue) { Store(nIndex, PORT, strValue); }
    void SetUserNameById(int nIndex, const std::string& strValue) { Store(nIndex, USER_NAME, strValue); }
    void SetPasswordById(int nIndex, const std::string& strValue) { Store(nIndex, PASSWORD, strValue); }
    void SetBroadSoftDataById(int nIndex, const BroadSoftDirectoryData& data) { Store(nIndex, data); }
    bool GetBroadSoftDataById(BroadSoftDirectoryData* pData, int nIndex) const { return Load(pData, nIndex); }
};

class CBroadSoftDirectoryController : public CPageController<CBroadSoftDirectoryController, CBroadSoftDirectoryModel>
{
public:
    /// The live sources of the hosted directory. An edit lasts until it builds them again from its configuration.
    bool GetBroadSoftDataByClickAction(BroadSoftDirectoryData* pData, const std::string& strClickAction) const;
    void SetBroadSoftDataByClickAction(const std::string& strClickAction, const BroadSoftDirectoryData& data);

    /// The stored settings, which are separate from those.
    bool GetBroadSoftDataByAccountId(BroadSoftDirectoryData* pData, int nIndex) const;
    void SetBroadSoftDataByAccountId(int nIndex, const BroadSoftDirectoryData& data);
};

/// The live sources of the hosted call log. An edit lasts until it builds them again from its configuration.
class CBroadSoftCallLogController : public CPageController<CBroadSoftCallLogController, CBroadSoftCallLogModel>
{
public:
    bool GetCallLogById(BroadSoftDirectoryData* pData, int nIndex) const;
    void SetCallLogById(const BroadSoftDirectoryData& data, int nIndex);
    bool GetCallLogByClickAction(BroadSoftDirectoryData* pData, const std::string& strClickAction) const;
    void SetCallLogByClickAction(const BroadSoftDirectoryData& data, const std::string& strClickAction);
};

extern template class CPageController<CBroadSoftDirectoryController, CBroadSoftDirectoryModel>;
extern template class CPageController<CBroadSoftCallLogController, CBroadSoftCallLogModel>;

} // namespace NS_SETTING
