#pragma once

#include <keypanel/DssKey.h>
#include <kva/Timer.h>

#include <list>
#include <map>
#include <memory>
#include <vector>

class CAccount;
class CDssKeyBindSession;

namespace pugi
{
class xml_node;
}

/// One panel of keys: the phone's line keys, or those of one expansion module.
///
/// It has one record for each item of its key file, and a key object for each record whose type has a function. A key
/// that is replaced while it handles a press or a timer lives until it has returned. GUI thread only.
class CDssKeyModule
{
public:
    explicit CDssKeyModule(DSSKEY_MODULE_TYPE eType = DMT_NONE, int nExpIndex = NO_EXP_INDEX)
        : m_eModuleType(eType), m_iEXPIndex(nExpIndex)
    {
    }
    ~CDssKeyModule() { Clear(); }

    DSSKEY_MODULE_TYPE GetModuleType() const { return m_eModuleType; }
    int GetEXPModuleIndex() const { return m_iEXPIndex; }
    DSSKEYINFO GetKeyInfo(int nKeyIndex) const { return {m_eModuleType, nKeyIndex, m_iEXPIndex}; }

    // The key file.

    /// Rebuilds the panel, which stays empty when the file is unreadable. Items that cannot be used are corrected,
    /// in the file too.
    void LoadFromFile(const char* pszPath);
    /// Reads one item again, rebuilds its key and shows it. False also for an item that the last load did not see.
    bool ReloadDssKeyAttrib(int nKeyIndex);
    std::string GetFullPath() const { return m_strConfigFile; }
    void Clear();

    // Records.

    int GetAllDsskeyNum() const { return static_cast<int>(m_vecKeyData.size()); }
    bool GetDssKeyAttrib(int nPosition, DssKeyLogicData& data) const;
    /// Replaces the list by up to nCount records.
    bool GetDssKeyAttrib(int nFirst, int nCount, std::list<DssKeyLogicData>& listData) const;
    /// Replaces a record and its key in memory only. Null when no key results.
    CDssKey* ModifyDsskey(DSSKEYINFO keyInfo, const DssKeyLogicData& data);
    /// Whether users may choose the type.
    static bool IsValidDsskeyType(DssKey_Type eType);

    // Key objects.

    /// Null for a position without a function. bCreate brings back a key that was destroyed.
    CDssKey* GetDSSKey(int nKeyIndex, bool bCreate);
    void DestoryDSSKey(int nKeyIndex);
    CDssKeyBindSession* GetUnboundLineDsskey(const CAccount* pAccount);

    /// Visits the keys of a class in order. The visitor may replace keys.
    template <class Key, class Visitor>
    void ForEachKey(Visitor visit)
    {
        for (int nIndex = 0; nIndex < GetAllDsskeyNum(); ++nIndex)
        {
            if (const std::shared_ptr<Key> pKey = std::dynamic_pointer_cast<Key>(HoldKey(nIndex)))
                visit(*pKey);
        }
    }

    // Pages; <keypanel/DssKeyApi.h> describes these.

    /// A negative count puts all keys on one page.
    void SetPerPageCount(int nCount);
    int GetPerPageCount() const { return m_iPerPageCount; }
    int QueryDsskeyLocalPage(int nKeyId, int* pLockType) const;
    int QueryIsFloatDssKey(int nPosition, int* pLockType) const;
    int QueryLockDssKey(int nKeyId, int* pLockType) const;
    /// 0 for an empty panel, -1 when no key has a function.
    int GetMaxVaildDsskeyIndex() const;
    int GetValidDssKeyNum() const;

    // Lamps and line keys.

    void UpdateFWDLight();
    void UpdateDNDLight();
    /// DT_UNSET means every key.
    void TurnLightOff(DssKey_Type eType);
    /// Shows the line state on the keys of an account, or on all for -1.
    void UpdateLinekeyLable(int nAccountId);
    /// Has the keys of an account read its label again.
    void UpdateLinekey(int nAccountId);
    void OnLineStateChange(int nAccountId);
    void ResetBLFListDsskeyByLineId(int nLineId);

    // Events.

    bool OnKeyPress(int nKeyIndex);
    bool OnTimer(uintptr_t uTimerId);
    /// Starts timing a key of an expansion module. If it stays down, its page opens.
    void BeginLongPress(DSSKEYINFO keyInfo);
    /// True when the key came up in time, and so was an ordinary press.
    bool EndLongPress();

private:
    bool HasPosition(int nPosition) const { return nPosition >= 0 && nPosition < GetAllDsskeyNum(); }
    std::shared_ptr<CDssKey> HoldKey(int nKeyIndex) const;
    CDssKey* createDsskey(DSSKEYINFO keyInfo);
    void SetLightOfType(DssKey_Type eType, bool bOn);
    void OnLongPress();

    DssKeyLogicData ReadItem(int nKeyIndex, pugi::xml_node item) const;
    static bool CorrectDsskeyType(DSSKEYINFO keyInfo, pugi::xml_node item);
    static void parseItemData(DssKeyLogicData& data, pugi::xml_node itemData);

    void CorrectActualPagePageCount();
    bool QueryLockType(int nPosition, int* pLockType) const;
    int queryDssKeyLockTypeByIndex(int nLockType, int nPosition) const;

    const DSSKEY_MODULE_TYPE m_eModuleType;
    const int m_iEXPIndex;
    std::string m_strConfigFile;
    std::vector<DssKeyLogicData> m_vecKeyData;
    std::map<int, std::shared_ptr<CDssKey>> m_mapDsskey; ///< A null entry marks a type without a function.
    int m_iPerPageCount = 0;
    int m_iPageSize = 0; ///< as it was asked for
    DSSKEYINFO m_longPressKey;
    chScopedTimer m_timerLongPress;
};
