// Between a stored message and the records of the screens.

#include "TextMessageModel.h"

#include <contacts/DirectoryApi.h>
#include <lines/AccountManager.h>
#include <prefs/SettingApi.h>

namespace NS_SETTING
{

CTextMessageModel::ItemData CTextMessageModel::MyTMDID2ID(const TextMsgSendItemData& data)
{
    ItemData item;
    if (const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(data.m_nAccountId))
    {
        item.m_strFromName = pAccount->GetDisplayName();
        item.m_strFromUserName = pAccount->GetUserName();
        item.m_strFromServer = pAccount->GetServerName();
    }

    const size_t uAt = data.m_strTarget.find('@');
    item.m_strToName = data.m_strTarget;
    item.m_strToUserName = data.m_strTarget.substr(0, uAt);
    item.m_strToServer = uAt == std::string::npos ? item.m_strFromServer : data.m_strTarget.substr(uAt + 1);
    item.m_strText = data.m_strText;
    item.m_nTime = data.m_nTime;
    return item;
}

TextMsgItemSimpData CTextMessageModel::MyID2TMSD(const ItemData& item)
{
    const bool bReceived = item.m_nGroupType == MESSAGE_BOX_INBOX;
    return {
        .m_strDisplayName = bReceived ? MyGetDisplayName(item.m_strFromUserName, item.m_strFromServer, false)
                                      : MyGetDisplayName(item.m_strToUserName, item.m_strToServer, false),
        .m_strIconPath = MyGetIconPath(item.m_nGroupType, item.m_eStatus),
        .m_strTime = Setting_CallLogTime2String(item.m_nTime, " "),
        .m_nGroupType = item.m_nGroupType,
    };
}

TextMsgItemDetailData CTextMessageModel::MyID2TMIDD(const ItemData& item)
{
    const bool bReceived = item.m_nGroupType == MESSAGE_BOX_INBOX;
    return {
        .m_strFromDisplayName = MyGetDisplayName(item.m_strFromUserName, item.m_strFromServer, !bReceived),
        .m_strFromUserName = item.m_strFromUserName,
        .m_strFromServer = item.m_strFromServer,
        .m_strToDisplayName = MyGetDisplayName(item.m_strToUserName, item.m_strToServer, bReceived),
        .m_strToUserName = item.m_strToUserName,
        .m_strToServer = item.m_strToServer,
        .m_strText = item.m_strText,
        .m_strIconPath = MyGetIconPath(item.m_nGroupType, item.m_eStatus),
        .m_strTime = Setting_CallLogTime2String(item.m_nTime, " "),
        .m_nGroupType = item.m_nGroupType,
    };
}

std::string CTextMessageModel::MyGetDisplayName(const std::string& strUser, const std::string& strServer,
                                                bool bOwnAccount)
{
    const std::string strFullName = strServer.empty() ? strUser : strUser + '@' + strServer;
    std::string strName;
    if (!bOwnAccount)
        strName = Directory_GetContactNameByNumber(strUser.c_str());
    else if (const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByFullName(strFullName.c_str()))
        strName = pAccount->GetDisplayName();
    return strName.empty() ? strUser : strName;
}

std::string CTextMessageModel::MyGetIconPath(int nBox, StatusType eStatus)
{
    switch (nBox)
    {
    case MESSAGE_BOX_DRAFTS:
        return Setting_GetDefaultIcon(SETTING_ICON_MESSAGE_DRAFT);
    case MESSAGE_BOX_OUTBOX:
        return Setting_GetDefaultIcon(SETTING_ICON_MESSAGE_SENDING);
    case MESSAGE_BOX_SENT:
        return Setting_GetDefaultIcon(SETTING_ICON_MESSAGE_SENT);
    default:
        return Setting_GetDefaultIcon(eStatus == STATUS_UNREAD ? SETTING_ICON_MESSAGE_UNREAD
                                                               : SETTING_ICON_MESSAGE_READ);
    }
}

} // namespace NS_SETTING
