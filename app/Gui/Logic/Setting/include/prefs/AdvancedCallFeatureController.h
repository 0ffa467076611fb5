#pragma once

#include <prefs/PageController.h>

#include <list>

/// Notifications of a change, with the new value in lParam; the hotline number comes as the text.
inline constexpr unsigned SETTING_NOTIFY_HISTORY_SAVED = 1114;
inline constexpr unsigned SETTING_NOTIFY_HOTLINE_NUMBER = 1115;
inline constexpr unsigned SETTING_NOTIFY_HOTLINE_DELAY = 1116;
inline constexpr unsigned SETTING_NOTIFY_AUTO_REDIAL = 1117;
inline constexpr unsigned SETTING_NOTIFY_AUTO_REDIAL_INTERVAL = 1118;
inline constexpr unsigned SETTING_NOTIFY_AUTO_REDIAL_TIMES = 1119;
inline constexpr unsigned SETTING_NOTIFY_CALL_COMPLETION = 1120;

struct AdvancedCallFeatureCallCompletionData
{
    bool m_bOn = false;
};

struct AdvancedCallFeatureAutoRedialData
{
    bool m_bOn = false;
    int m_nInterval = 0; ///< in seconds
    int m_nTimes = 0;
};

struct AdvancedCallFeatureHotlineData
{
    std::string m_strNumber;
    int m_nDelay = 0; ///< in seconds
};

struct AdvancedCallFeatureGeneralData
{
    int m_nKeyAsSend = 0; ///< 1 for '#', 2 for '*', else no key
    bool m_bHistorySaved = false;
};

struct AccountData
{
    std::string m_strName; ///< "user@server"
    int m_nAccountId = -1;

    void Reset() { *this = {}; }
};

struct AccountItemListData
{
    std::list<AccountData> m_listData;
};

namespace NS_SETTING
{

class CAdvancedCallFeatureModel;

/// Call options for the whole phone, which the call logic reads when it needs them.
class CAdvancedCallFeatureController : public CPageController<CAdvancedCallFeatureController, CAdvancedCallFeatureModel>
{
public:
    bool GetCallCompletionData(AdvancedCallFeatureCallCompletionData* pData) const;
    void SetCallCompletionData(const AdvancedCallFeatureCallCompletionData& data);
    bool GetAutoRedialData(AdvancedCallFeatureAutoRedialData* pData) const;
    void SetAutoRedialData(const AdvancedCallFeatureAutoRedialData& data);
    bool GetHotlineData(AdvancedCallFeatureHotlineData* pData) const;
    void SetHotlineData(const AdvancedCallFeatureHotlineData& data);
    bool GetGeneralData(AdvancedCallFeatureGeneralData* pData) const;
    void SetGeneralData(const AdvancedCallFeatureGeneralData& data);

    /// -1 while there is none.
    int GetDefaultAccountID() const;
    void SetDefaultAccount(const int& nAccountId);
    /// The accounts that can become the default. False when there is none.
    bool GetValidAccountList(AccountItemListData* pList) const;
};

extern template class CPageController<CAdvancedCallFeatureController, CAdvancedCallFeatureModel>;

} // namespace NS_SETTING
