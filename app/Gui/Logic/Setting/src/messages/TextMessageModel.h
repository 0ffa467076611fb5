#pragma once

#include <kva/Message.h>
#include <prefs/TextMessageData.h>

#include <functional>
#include <map>

namespace NS_SETTING
{

/// All text messages, in memory and in their file. It keeps the status list and the screens told of the unread ones.
///
/// The four boxes lie interleaved in one list, each of them newest first. An index counts within its box.
class CTextMessageModel
{
public:
    enum StatusType : int
    {
        STATUS_NONE = 0,
        STATUS_UNREAD = 1, ///< Counts only in the inbox.
        STATUS_READ = 2,
    };

    struct ItemData
    {
        std::string m_strFromName;
        std::string m_strFromUserName;
        std::string m_strFromServer;
        std::string m_strToName;
        std::string m_strToUserName;
        std::string m_strToServer;
        std::string m_strText;
        int m_nTime = 0;
        int m_nGroupType = MESSAGE_BOX_NONE;
        StatusType m_eStatus = STATUS_NONE;

        void Reset() { *this = {}; }
        bool IsUnRead() const { return m_nGroupType == MESSAGE_BOX_INBOX && m_eStatus == STATUS_UNREAD; }
    };

    CTextMessageModel();
    ~CTextMessageModel();

    /// The message's index in its box, or -1 for an unknown box or status.
    int AddMessage(const TextMsgSendItemData& data, int nBox, StatusType eStatus);
    int AddDetailMessage(const ItemData& item);
    bool UpdateMessageGType(int nBox, int nIndex, int nNewBox);

    bool GetMessageList(TextMsgSimpListData* pList, int nBox) const;
    bool GetMessageDetail(TextMsgItemDetailData* pDetail, int nBox, int nIndex);

    bool RemoveMessage(int nBox, int nIndex);
    bool RemoveMessageList(int nBox, const std::list<int>& listIndexes);
    bool RemoveAllMessage(int nBox);
    /// Empties the memory only, and tells nobody.
    bool RemoveAllMessage();

    bool GetAccountMsgList(AccountTextMsgListData* pList) const;
    int GetFirstUnReadInMessageIndex() const;
    int GetTotalUnRead() const;
    int GetAccountUnRead(int nAccountId) const;

    bool SaveConfigFile();
    bool ReloadConfigFile();
    bool HandleTimeoutMessage(msgObject& msg);

private:
    using ItemList = std::list<ItemData>;

    static bool IsBox(int nBox) { return nBox >= MESSAGE_BOX_INBOX && nBox <= MESSAGE_BOX_SENT; }

    int MyInsertItem(const ItemData& item);
    ItemList::iterator MyFindItem(int nBox, int nIndex);
    ItemList::iterator MyEraseItem(ItemList::iterator itItem);
    /// Asks for each index of the box in turn, and answers whether any went.
    bool MyEraseItems(int nBox, const std::function<bool(int nIndex)>& fnChosen);

    void MyAddUnReadToAccount(const std::string& strUserName, int nChange);
    int MyGetAccountUnRead(const std::string& strUserName) const;
    void MyCheckUnRead() const;

    // In TextMessageRecords.cpp.
    static ItemData MyTMDID2ID(const TextMsgSendItemData& data);
    static TextMsgItemSimpData MyID2TMSD(const ItemData& item);
    static TextMsgItemDetailData MyID2TMIDD(const ItemData& item);
    static std::string MyGetDisplayName(const std::string& strUser, const std::string& strServer, bool bOwnAccount);
    static std::string MyGetIconPath(int nBox, StatusType eStatus);

    // In TextMessageFile.cpp.
    void MySetDirty();
    bool MySaveConfigFile();
    bool MyLoadConfigFile();

    ItemList m_listItems;
    std::map<std::string, int> m_mapUnRead; ///< By the receiver's user name. An entry stays when it falls to 0.
    bool m_bDirty = false;
};

} // namespace NS_SETTING
