#include <prefs/TextMessageController.h>

#include "Page.h"
#include "TextMessageModel.h"

#include <board/Clock.h>
#include <lines/AccountManager.h>
#include <messagesview/MessageUI.h>
#include <misc/CharField.h>
#include <misc/Unicode.h>
#include <protocol/ConfigSections.h>
#include <protocol/SipEvents.h>
#include <protocol/SystemMessages.h>
#include <protocol/TextMessageHeader.h>

namespace NS_SETTING
{
namespace
{

constexpr unsigned TEXT_MESSAGE_EVENTS[] = {PHONE_MSG_INSTANCE_MESSAGE, PHONE_MSG_SMS_RESULT, TM_TIMER,
                                            BROAD_MSG_CONFIG_CHANGE};

/// The lParam of ST_SMS.
constexpr int SMS_SAVE_NOW = 0;
constexpr int SMS_RELOAD = 1;

constexpr std::pair<const char*, MESSAGE_BOX_TYPE> BOXES[] = {
    {MESSAGE_INBOX_ACTION, MESSAGE_BOX_INBOX},
    {MESSAGE_DRAFTS_ACTION, MESSAGE_BOX_DRAFTS},
    {MESSAGE_OUTBOX_ACTION, MESSAGE_BOX_OUTBOX},
    {MESSAGE_SENT_ACTION, MESSAGE_BOX_SENT},
};

std::string MakeUri(const std::string& strTarget, const CAccount& account)
{
    std::string strUri = strTarget.starts_with("sip:") ? strTarget : "sip:" + strTarget;
    if (strTarget.find('@') == std::string::npos)
        strUri += '@' + account.GetServerName();
    return strUri;
}

/// Nothing when the event has no text, or fewer bytes than it claims.
std::optional<CTextMessageModel::ItemData> ReadReceivedMessage(const msgObject& msg)
{
    if (msg.SignedLParam() <= 0)
        return std::nullopt;

    const auto uLength = static_cast<size_t>(msg.SignedLParam());
    const auto header = msg.ExtraRecord<TextMessageHeader>(uLength);
    if (!header)
        return std::nullopt;

    CTextMessageModel::ItemData item;
    item.m_strFromName = FieldText(header->szDisplayName);
    item.m_strFromUserName = FieldText(header->szUserName);
    item.m_strFromServer = FieldText(header->szServer);
    if (const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(msg.SignedWParam()))
    {
        item.m_strToName = pAccount->GetDisplayName();
        item.m_strToUserName = pAccount->GetUserName();
        item.m_strToServer = pAccount->GetServerName();
    }
    const std::string_view text(static_cast<const char*>(msg.GetExtraData()), uLength);
    item.m_strText = Utf8Prefix(text, TEXT_MESSAGE_MOST_BYTES);
    if (item.m_strText.size() < text.size())
        app_log(LOG_MODULE, APP_LOG_WARNING, "Text message of %zu bytes: only the first %zu are kept\n", text.size(),
                item.m_strText.size());
    item.m_nTime = static_cast<int>(netGetLocalTime());
    item.m_nGroupType = MESSAGE_BOX_INBOX;
    item.m_eStatus = CTextMessageModel::STATUS_UNREAD;
    return item;
}

} // namespace

bool CTextMessageController::MyInit()
{
    for (const unsigned uMessage : TEXT_MESSAGE_EVENTS)
        KvaMsgHandler_RegisterMsgHandle(uMessage, uMessage, OnMessage);
    return CPageController::MyInit();
}

bool CTextMessageController::MyFinal()
{
    for (const unsigned uMessage : TEXT_MESSAGE_EVENTS)
        KvaMsgHandler_UnregisterMsgHandle(uMessage, uMessage, OnMessage);
    return CPageController::MyFinal();
}

bool CTextMessageController::SendTheMessage(const TextMsgSendItemData& data)
{
    if (!m_pModel || m_pModel->AddMessage(data, MESSAGE_BOX_OUTBOX, CTextMessageModel::STATUS_UNREAD) < 0)
        return false;

    const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(data.m_nAccountId);
    return pAccount != nullptr &&
           pAccount->SendTextMessage(MakeUri(data.m_strTarget, *pAccount).c_str(), data.m_strText.c_str());
}

int CTextMessageController::AddDraftMessage(const TextMsgSendItemData& data)
{
    return m_pModel ? m_pModel->AddMessage(data, MESSAGE_BOX_DRAFTS, CTextMessageModel::STATUS_UNREAD) : 0;
}

bool CTextMessageController::GetMessageList(TextMsgSimpListData* pList, const std::string& strClickAction) const
{
    return m_pModel && m_pModel->GetMessageList(pList, MyClickAction2GroupType(strClickAction));
}

bool CTextMessageController::GetMessageDetail(TextMsgItemDetailData* pDetail, const std::string& strClickAction,
                                              int nIndex) const
{
    return m_pModel && m_pModel->GetMessageDetail(pDetail, MyClickAction2GroupType(strClickAction), nIndex);
}

bool CTextMessageController::RemoveMessage(const std::string& strClickAction, int nIndex)
{
    return m_pModel && m_pModel->RemoveMessage(MyClickAction2GroupType(strClickAction), nIndex);
}

bool CTextMessageController::RemoveMessageList(const std::string& strClickAction, const std::list<int>& listIndexes)
{
    return m_pModel && m_pModel->RemoveMessageList(MyClickAction2GroupType(strClickAction), listIndexes);
}

bool CTextMessageController::RemoveAllMessage(const std::string& strClickAction)
{
    return m_pModel && m_pModel->RemoveAllMessage(MyClickAction2GroupType(strClickAction));
}

bool CTextMessageController::GetAccountMsgList(AccountTextMsgListData* pList) const
{
    return m_pModel && m_pModel->GetAccountMsgList(pList);
}

int CTextMessageController::GetAccountUnRead(int nAccountId) const
{
    return m_pModel ? m_pModel->GetAccountUnRead(nAccountId) : 0;
}

int CTextMessageController::GetTotalUnRead() const
{
    return m_pModel ? m_pModel->GetTotalUnRead() : 0;
}

int CTextMessageController::GetFirstUnReadInMessageIndex() const
{
    return m_pModel ? m_pModel->GetFirstUnReadInMessageIndex() : -1;
}

bool CTextMessageController::GetAccountList(std::list<CAccount>* pList) const
{
    if (pList == nullptr)
        return false;

    pList->clear();
    CAccountManager::GetInstance()->GetAccountList(*pList, true);
    return true;
}

int CTextMessageController::OnMessage(msgObject& msg)
{
    if (m_pInst == nullptr)
        return 0;

    switch (msg.message)
    {
    case TM_TIMER:
        return m_pInst->OnMessageTimer(msg);
    case BROAD_MSG_CONFIG_CHANGE:
        return m_pInst->OnConfigChange(msg);
    case PHONE_MSG_INSTANCE_MESSAGE:
        return m_pInst->OnReceivedMessage(msg);
    default:
        return m_pInst->OnMessageSendResult(msg);
    }
}

bool CTextMessageController::OnReceivedMessage(msgObject& msg)
{
    const auto item = ReadReceivedMessage(msg);
    if (!item)
        return false;

    app_log(LOG_MODULE, APP_LOG_INFO, "Text message, recieved message(%s)\n", item->m_strText.c_str());
    if (!m_pModel || m_pModel->AddDetailMessage(*item) < 0)
        return false;

    MessageUI_ReceivedNewMessage();
    return true;
}

bool CTextMessageController::OnMessageSendResult(msgObject& msg)
{
    // The event does not say which message it is about.
    return msg.message == PHONE_MSG_SMS_RESULT && msg.lParam == 0 && m_pModel &&
           m_pModel->UpdateMessageGType(MESSAGE_BOX_OUTBOX, 0, MESSAGE_BOX_SENT);
}

bool CTextMessageController::OnMessageTimer(msgObject& msg)
{
    return m_pModel && m_pModel->HandleTimeoutMessage(msg);
}

bool CTextMessageController::OnConfigChange(const msgObject& msg)
{
    if (msg.SignedWParam() != ST_SMS || !m_pModel)
        return false;

    app_log(LOG_MODULE, APP_LOG_INFO, "TextMessage: Receive [BROAD_MSG_CONFIG_CHANGE] wParam[ST_SMS] lParam[%d]\n",
            msg.SignedLParam());
    if (msg.lParam == SMS_SAVE_NOW)
        return m_pModel->SaveConfigFile();
    return msg.lParam == SMS_RELOAD && m_pModel->ReloadConfigFile();
}

int CTextMessageController::MyClickAction2GroupType(const std::string& strClickAction) const
{
    for (const auto& [pszAction, eBox] : BOXES)
    {
        if (strClickAction == pszAction)
            return eBox;
    }
    return MESSAGE_BOX_NONE;
}

template class CPageController<CTextMessageController, CTextMessageModel>;

} // namespace NS_SETTING
