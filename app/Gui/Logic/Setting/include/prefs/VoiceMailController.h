#pragma once

#include <kva/Message.h>
#include <lines/LineState.h>
#include <prefs/PageController.h>

#include <list>

/// Synchronous notification; wParam is 1 while there is unread voice mail.
inline constexpr unsigned SETTING_NOTIFY_VOICE_MAIL = 2636;
/// Notification: the count has changed, but there is nothing new to announce.
inline constexpr unsigned SETTING_NOTIFY_VOICE_MAIL_COUNT = 610;

struct VoiceMailConfigData
{
    std::string m_strNumber;

    void Reset() { *this = {}; }
};

struct VoiceMailConfigListData
{
    std::list<VoiceMailConfigData> m_listData;
};

struct VoiceMailInfoData
{
    std::string m_strDisplayName;
    std::string m_strNumber;
    int m_nLineState = LS_NO_ACCOUNT;
    int m_nUnRead = 0;
    int m_nRead = 0;

    void Reset() { *this = {}; }
};

struct VoiceMailInfoListData
{
    std::list<VoiceMailInfoData> m_listData;

    void Reset() { *this = {}; }
};

namespace NS_SETTING
{

class CVoiceMailModel;

/// The voice mail numbers and counts, and the message-waiting indication. Lists have one entry for each of the account
/// ids 0 to 5, whether that account exists or not.
class CVoiceMailController : public CPageController<CVoiceMailController, CVoiceMailModel>
{
public:
    bool MyInit();
    bool MyFinal();

    bool GetInfoList(VoiceMailInfoListData* pList) const;
    bool GetConfigList(VoiceMailConfigListData* pList) const;
    void SetConfigList(const VoiceMailConfigListData& list);
    int GetTotalUnRead() const;

    /// Has the screens call the default account's voice mail.
    bool OnMsgKeyPress();
    /// Calls the account's voice mail if it is registered and has a number.
    void ClickInfoByIndex(int nAccountId);

    static int OnMessage(msgObject& msg);

private:
    void OnCountsChanged(bool bNewMail) const;
    static bool TakePopupTurn();
    static void PlayAlert();
    static bool OnTimer(const msgObject& msg);

    // The addresses of these two are also the ids of their timers.
    static bool m_bVoicePoping;
    static bool m_bDelayVoiceMailTone;
};

extern template class CPageController<CVoiceMailController, CVoiceMailModel>;

} // namespace NS_SETTING
