#pragma once

// The records that the message screens exchange with <prefs/TextMessageController.h>.

#include <list>
#include <string>

/// Synchronous notification; wParam is 1 while there are unread text messages.
inline constexpr unsigned SETTING_NOTIFY_TEXT_MESSAGE = 2637;

/// As numbered in the message file.
enum MESSAGE_BOX_TYPE : int
{
    MESSAGE_BOX_NONE = 0,
    MESSAGE_BOX_INBOX = 1,
    MESSAGE_BOX_DRAFTS = 2,
    MESSAGE_BOX_OUTBOX = 3,
    MESSAGE_BOX_SENT = 4,
};

/// The click actions that name the boxes.
inline constexpr char MESSAGE_INBOX_ACTION[] = "OpenSubPage(text_message_inbox)";
inline constexpr char MESSAGE_DRAFTS_ACTION[] = "OpenSubPage(text_message_draftbox)";
inline constexpr char MESSAGE_OUTBOX_ACTION[] = "OpenSubPage(text_message_outbox)";
inline constexpr char MESSAGE_SENT_ACTION[] = "OpenSubPage(text_message_sentbox)";

/// A message written on the phone.
struct TextMsgSendItemData
{
    int m_nAccountId = -1;
    std::string m_strText;
    std::string m_strTarget; ///< "user" or "user@server", with or without "sip:"
    int m_nTime = 0;

    void Reset() { *this = {}; }
};

/// One line of a box.
struct TextMsgItemSimpData
{
    std::string m_strDisplayName; ///< of the other party
    std::string m_strIconPath;
    std::string m_strTime;
    int m_nGroupType = MESSAGE_BOX_NONE;

    void Reset() { *this = {}; }
};

struct TextMsgSimpListData
{
    std::list<TextMsgItemSimpData> m_listData;
    int m_nIndexFrom = 0;
    int m_nCountToGet = 0; ///< 0 asks for all.
    int m_nTotalCount = 0; ///< The answer: how many the box holds.

    void Reset() { *this = {}; }
};

struct TextMsgItemDetailData
{
    std::string m_strFromDisplayName;
    std::string m_strFromUserName;
    std::string m_strFromServer;
    std::string m_strToDisplayName;
    std::string m_strToUserName;
    std::string m_strToServer;
    std::string m_strText;
    std::string m_strIconPath;
    std::string m_strTime;
    int m_nGroupType = MESSAGE_BOX_NONE;

    void Reset() { *this = {}; }
};

struct AccountTextMsgData
{
    std::string m_strName;
    int m_nUnRead = 0;

    void Reset() { *this = {}; }
};

struct AccountTextMsgListData
{
    std::list<AccountTextMsgData> m_listData;
};
