#pragma once

#include <keypanel/BLFListParse.h>
#include <kva/Locks.h>

#include <array>
#include <functional>

class CDssKeyModule;

/// With AutoBlfListEnable on, gives each member of the accounts' BLF lists a free key and writes that into the key
/// files. Keys do not move during a call: the work waits until the last call has ended. GUI thread only.
class CAutoBLFList
{
public:
    static CAutoBLFList* GetInstance();

    /// Frees the keys of the last run; they come back with the lists.
    void Init();

    /// Takes a full list as the line's members, or an update for those that are members already.
    void AutoSetBLFList(int nLineId, const CBLFListParse& parse);
    void Clear(int nLineId);
    /// Follows either of the two. With bStartOver all keys are freed first. True when the keys have been rearranged;
    /// false when the feature is off or a call is in the way.
    bool OnMembersChanged(bool bStartOver);

    /// Whether there was a call at the last change.
    bool IsNeedUpdate() const { return m_bUpdateLater; }
    /// Does the work that is due.
    void Rearrange();

    /// Turns every BLF list key, also one that was set up by hand, into a line key or an empty one. With bForce it
    /// does so although the feature is off.
    void UnboundBLFlist(bool bForce);
    /// Hands the members out to the free keys.
    void UpdateBlfListDsskey();

private:
    static constexpr int LINE_COUNT = 18;

    /// Gets a key index and its item, and answers whether it changed the item.
    using ItemEditor = std::function<bool(int nKeyIndex, pugi::xml_node item)>;

    CAutoBLFList() = default;

    /// Null for an id that has no list, and while the feature is off.
    std::vector<BLF_DATE>* GetMembers(int nLineId);
    /// Counts through the lists of all lines.
    const BLF_DATE* GetBlfListInfo(size_t uIndex, int& nLineId) const;
    void AutoUpdateBLFList(CDssKeyModule& module, size_t& uNextMember);
    void EditKeyFile(CDssKeyModule& module, const ItemEditor& edit);

    std::array<std::vector<BLF_DATE>, LINE_COUNT> m_listBlfData;
    bool m_bUpdateLater = false;
    bool m_bUnboundLater = false;
    chMutex m_mutexFile; ///< shared with the other processes that edit key files
};
