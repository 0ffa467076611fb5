#pragma once

#include <kva/Message.h>
#include <prefs/PageController.h>
#include <prefs/TextMessageData.h>

class CAccount;

namespace NS_SETTING
{

class CTextMessageModel;

/// What the phone keeps of a received text. A message sent as one datagram stays under 1300 bytes, and the phone's own
/// are 255 characters at most; without this a full inbox could hold 50 events of 4 MiB, in memory and on the flash.
inline constexpr size_t TEXT_MESSAGE_MOST_BYTES = 16 * 1024;

/// Joins the text message store to the SIP stack and the screens.
///
/// A box is named by its click action and holds 50 messages, newest first; an index counts within its box. Changes
/// reach the file five seconds after the first of them.
class CTextMessageController : public CPageController<CTextMessageController, CTextMessageModel>
{
public:
    bool MyInit();
    bool MyFinal();

    /// The message waits in the outbox until the SIP stack reports success, and so stays there after a failure.
    bool SendTheMessage(const TextMsgSendItemData& data);
    /// Negative on failure.
    int AddDraftMessage(const TextMsgSendItemData& data);

    bool GetMessageList(TextMsgSimpListData* pList, const std::string& strClickAction) const;
    /// Also marks a received message as read.
    bool GetMessageDetail(TextMsgItemDetailData* pDetail, const std::string& strClickAction, int nIndex) const;
    bool RemoveMessage(const std::string& strClickAction, int nIndex);
    /// The indexes are those from before the call.
    bool RemoveMessageList(const std::string& strClickAction, const std::list<int>& listIndexes);
    bool RemoveAllMessage(const std::string& strClickAction);

    /// The unread counts of the accounts 0 to 3, then those of every other receiver.
    bool GetAccountMsgList(AccountTextMsgListData* pList) const;
    int GetAccountUnRead(int nAccountId) const;
    int GetTotalUnRead() const;
    /// -1 when nothing is unread.
    int GetFirstUnReadInMessageIndex() const;
    /// Replaces the list by the accounts that a message can be sent from.
    bool GetAccountList(std::list<CAccount>* pList) const;

    static int OnMessage(msgObject& msg);
    bool OnReceivedMessage(msgObject& msg);
    bool OnMessageSendResult(msgObject& msg);
    bool OnMessageTimer(msgObject& msg);

private:
    bool OnConfigChange(const msgObject& msg);
    int MyClickAction2GroupType(const std::string& strClickAction) const;
};

extern template class CPageController<CTextMessageController, CTextMessageModel>;

} // namespace NS_SETTING
