#pragma once

#include <keypanel/DssKeyModule.h>
#include <protocol/KeyStatus.h>
#include <workers/TaskActionCallbackBase.h>

class CBLFListParse;

/// A message that the key manager takes, answering true, and that asks nothing of the keys.
inline constexpr unsigned DSSKEY_MSG_ACCEPTED = 7;

/// Owns the key panels, finds keys, and hands them the messages that concern them.
///
/// A panel is named by its module type and expansion index; it stays when its module is unplugged. Lookups answer
/// null, false or 0 for what is not there. The keys that it hands out stay its own. GUI thread only.
class CDssKeyManager final : public NS_TA::CTaskActionCallbackBase
{
public:
    void Init();
    /// Destroys every panel.
    void Final();

    // Panels.

    CDssKeyModule* GetDssKeyModule(DSSKEY_MODULE_TYPE eType, int nExpIndex = NO_EXP_INDEX) const;
    /// The panel of an attached expansion module.
    CDssKeyModule* GetExpansionModule(int nExpIndex) const;
    /// The line keys, then the modules that are attached.
    std::vector<CDssKeyModule*> GetAttachedModules() const;
    /// Loads a panel from its file, creating it if need be.
    void RefeshDssKeyCache(DSSKEY_MODULE_TYPE eType, int nExpIndex);
    void InitModuleKeys();
    void SetPerPageCount(DSSKEY_MODULE_TYPE eType, int nCount);
    /// -1 for an expansion type without an index.
    static int GetPrimaryKey(DSSKEY_MODULE_TYPE eType, int nExpIndex);

    // Keys.

    CDssKey* GetDsskeyAction(DSSKEYINFO keyInfo) const;
    /// Takes DSSKEYINFO::GetAbsoluteIndex.
    CDssKey* GetDsskeyInfoByKeyIndex(int nAbsoluteIndex) const;
    /// The account's first line key that no call holds.
    CDssKeyBindSession* GetUnboundLineDsskey(CAccount* pAccount) const;
    /// The number of absolute indexes.
    int GetAllDsskeyNum() const;
    int GetAllDsskeyNum(DSSKEY_MODULE_TYPE eType, int nExpIndex) const;
    bool OnDsskeyClick(DSSKEYINFO keyInfo);

    /// Visits the keys of a class on the attached panels, by absolute index.
    template <class Key, class Visitor>
    void ForEachAttachedKey(Visitor visit) const
    {
        for (CDssKeyModule* pModule : GetAttachedModules())
            pModule->ForEachKey<Key>(visit);
    }

    // Records.

    bool GetDssKeyAttrib(DSSKEY_MODULE_TYPE eType, int nPosition, DssKeyLogicData& data, int nExpIndex) const;
    bool GetDataForUI(DSSKEY_MODULE_TYPE eType, int nKeyIndex, DssKeyLogicData& data, int nExpIndex) const;
    bool GetDataForUI(DSSKEY_MODULE_TYPE eType, int nFirst, int nCount, std::list<DssKeyLogicData>& listData,
                      int nExpIndex) const;

    // Key files, and the ini copy of them that other programs read.

    /// Empty for a panel that has no file.
    static std::string GetConfigFilePath(DSSKEY_MODULE_TYPE eType, int nExpIndex);
    static DssKey_Type GetDssKeyType(const std::string& strName);
    bool SaveConfigToINI(DSSKEY_MODULE_TYPE eType, int nKeyIndex, int nExpIndex) const;
    void CopyXMLConfigToINI(DSSKEY_MODULE_TYPE eType, int nExpIndex) const;

    // The keys that last switched forward and DND on, remembered across restarts. An invalid key clears them.

    void SetCurrentFWDKeyIndex(DSSKEYINFO keyInfo);
    void SetCurrentDNDKeyIndex(DSSKEYINFO keyInfo);
    int GetCurrentFWDKeyIndex() const { return m_iCurFWDKeyIndex; }
    int GetCurrentDNDKeyIndex() const { return m_iCurDNDKeyIndex; }
    CDssKey* GetCurrentDNDKey() const { return GetDsskeyInfoByKeyIndex(m_iCurDNDKeyIndex); }

    // Lamps and line keys.

    void UpdateFWDLight();
    void UpdateDNDLight();
    void TurnLightOff(DssKey_Type eType);
    void UpdateLinekeyLable(int nAccountId);
    void UpdateLinekey(int nAccountId);
    void ProcessCallParkNotif(int nAccountId, bool bParked);

    // Messages.

    bool ProcessMessage(msgObject& msg);
    bool OnSIPMSG(msgObject& msg);
    bool OnTimer(uintptr_t uTimerId);
    /// A BLF list has been parsed.
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    friend CDssKeyManager* GetDsskeyManagerInstance();

    CDssKeyManager();

    bool OnConfigChange(const msgObject& msg);
    bool OnKeysEdited(const msgObject& msg);
    bool OnLineStateChange(const msgObject& msg);
    void UpdateKeysInfo(DSSKEY_MODULE_TYPE eType, const std::string& strKeys, int nExpIndex);

    static void QueryBLFStatus();
    void ProcessRemoteStatus(const msgObject& msg);
    void UpdateRemoteStatus();
    void UpdateRemoteStatusByModule(CDssKeyModule& module, int nCount);
    void ReSetRemoteStatus();

    bool OnBlfListUpdate(const msgObject& msg);
    static std::string GetBLFListDataInExtra(const msgObject& msg);
    void UpDateBlfListRemoteStatus(int nLineId, const CBLFListParse& parse);
    void FillBlfListKeys(int nLineId, const CBLFListParse& parse);
    void ResetBlfListByLineId(int nLineId);
    void WriteBlfListValuesToTmp() const;

    std::map<int, std::unique_ptr<CDssKeyModule>> m_mapModule; ///< by primary key
    RemoteStatusBlock m_arrRemoteStatus{};
    chScopedTimer m_timerShortStatus; ///< Runs from the newest status block.
    chScopedTimer m_timerLongStatus;  ///< Runs from the first block of a burst.
    bool m_bNetworkUp = true;
    int m_iCurFWDKeyIndex;
    int m_iCurDNDKeyIndex;
};

CDssKeyManager* GetDsskeyManagerInstance();
