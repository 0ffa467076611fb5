#include "MessagePages.h"

#include <baseview/ListPage.h>
#include <baseview/TextPage.h>
#include <lines/AccountManager.h>
#include <viewcore/ShownText.h>

#include <memory>

namespace
{

/// The start of a message to the other party, from the account that this one passed through.
TextMsgSendItemData AddressedToPeer(const TextMsgItemDetailData& message)
{
    const bool bReceived = message.m_nGroupType == MESSAGE_BOX_INBOX;
    const auto& strOwnUser = bReceived ? message.m_strToUserName : message.m_strFromUserName;
    const auto& strOwnServer = bReceived ? message.m_strToServer : message.m_strFromServer;
    const auto& strPeerServer = bReceived ? message.m_strFromServer : message.m_strToServer;

    TextMsgSendItemData next;
    next.m_strTarget = bReceived ? message.m_strFromUserName : message.m_strToUserName;
    if (!strPeerServer.empty() && strPeerServer != strOwnServer)
        next.m_strTarget += '@' + strPeerServer;
    if (const CAccount* pOwn =
            CAccountManager::GetInstance()->GetAccountBySIPName(strOwnUser.c_str(), strOwnServer.c_str()))
        next.m_nAccountId = pOwn->GetAccountId();
    return next;
}

void EditAgain(const TextMsgItemDetailData& message, std::function<void()> fnReplace = {})
{
    TextMsgSendItemData next = AddressedToPeer(message);
    next.m_strText = message.m_strText;
    OpenComposer(next, std::move(fnReplace));
}

std::string MessageText(const TextMsgItemDetailData& message)
{
    // The names are a peer's; the lines of the message are the sender's own.
    return Pages_Translate("From") + ": " + ShownText(message.m_strFromDisplayName) + "    " + Pages_Translate("To") +
           ": " + ShownText(message.m_strToDisplayName) + '\n' + message.m_strTime + "\n\n" + message.m_strText;
}

std::vector<ListRow> BoxRows(const std::string& strBox)
{
    TextMsgSimpListData list;
    Messages().GetMessageList(&list, strBox);

    std::vector<ListRow> vecRows;
    for (const TextMsgItemSimpData& line : list.m_listData)
        vecRows.push_back({.strText = line.m_strDisplayName,
                           .strDetail = line.m_strTime,
                           .strIcon = line.m_strIconPath,
                           .nId = static_cast<int>(vecRows.size())});
    return vecRows;
}

/// A message is known only by its place in the box, which changes when another arrives or goes out. So a question
/// that was asked before such a change no longer counts.
void ConfirmWhileUnchanged(const char* pszQuestion, const std::shared_ptr<int>& pChanges,
                           std::function<void()> fnRemove)
{
    Pages_Confirm(pszQuestion, [=, nChangesWhenAsked = *pChanges] {
        if (*pChanges == nChangesWhenAsked)
            fnRemove();
        else
            Pages_ShowNote("The list has changed. Nothing was deleted.");
    });
}

} // namespace

bool OpenMessage(const std::string& strBox, int nIndex)
{
    TextMsgItemDetailData message;
    if (!Messages().GetMessageDetail(&message, strBox, nIndex))
        return false;

    if (message.m_nGroupType == MESSAGE_BOX_DRAFTS)
    {
        EditAgain(message, [=] { Messages().RemoveMessage(strBox, nIndex); });
        return true;
    }

    const TextCommand reply{"Reply", [=](CPage&) { OpenComposer(AddressedToPeer(message)); }};
    const TextCommand resend{"Resend", [=](CPage&) { EditAgain(message); }};
    Pages_OpenText({.strTitle = "Text Message",
                    .fnText = [=] { return MessageText(message); },
                    .vecKeys = {message.m_nGroupType == MESSAGE_BOX_INBOX ? reply : resend}});
    return true;
}

void OpenMessageBox(const std::string& strBox, const char* pszTitle)
{
    const auto pChanges = std::make_shared<int>(0);
    const auto fnDelete = [=](CListPage&, const ListRow& row) {
        ConfirmWhileUnchanged("Delete this message?", pChanges,
                              [=, nIndex = row.nId] { Messages().RemoveMessage(strBox, nIndex); });
    };
    const auto fnDeleteAll = [=](CListPage&, const ListRow&) {
        ConfirmWhileUnchanged("Delete all these messages?", pChanges, [=] { Messages().RemoveAllMessage(strBox); });
    };

    CListPage& page = Pages_OpenList({
        .strTitle = pszTitle,
        .fnRows = [=](const std::string&) { return BoxRows(strBox); },
        .cmdOpen = {"View", [=](CListPage&, const ListRow& row) { OpenMessage(strBox, row.nId); }},
        .vecKeys = {{"Delete", fnDelete}, {"Delete All", fnDeleteAll}},
        .strEmptyText = "No messages",
    });
    page.ReloadOn(SETTING_NOTIFY_TEXT_MESSAGE);
    page.Listen(SETTING_NOTIFY_TEXT_MESSAGE, [pChanges](msgObject&) { ++*pChanges; });
}
