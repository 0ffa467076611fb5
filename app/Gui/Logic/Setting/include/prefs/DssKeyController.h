#pragma once

#include <prefs/PageController.h>

namespace pugi
{
class xml_node;
}

/// The positions in the list of key types that have a meaning of their own.
enum DSSKEY_TYPE_POSITION : int
{
    KEY_POSITION_NONE = 0,
    KEY_POSITION_EVENT = 1, ///< The choice continues in the list of key events.
    KEY_POSITION_LINE = 4,
};

inline constexpr int KEY_TYPE_LIST_SIZE = 17;
inline constexpr int KEY_EVENT_LIST_SIZE = 28;

struct DssKeyData
{
    int m_iType = KEY_POSITION_NONE; ///< in the list of key types
    int m_iLine = -1;
    int m_iIndex = -1;   ///< Stored as "selectedindex", but read back from "line".
    int m_iKeyEvent = 0; ///< in the list of key events; -1 for a stored type that neither list has
    std::string m_strValue;
    std::string m_strExtension;
    std::string m_strLabel;
    int m_eLockType = 0; ///< The DSSKEY_LOCK_TYPE of a "Line" key.

    void Reset() { *this = {}; }
};

namespace NS_SETTING
{

/// Edits the programmable keys. It reads a key from the key library, but writes it straight into the panel's key file
/// and its ini mirror, and then has the library reload it.
///
/// Click actions name a key as "line_key_item_1", "memory_key_item_1" or "expand_key_item_1"; `nModule` is a
/// DSSKEY_MODULE_TYPE. Setters answer false when the key is not stored, as when its file is missing or damaged.
class CDssKeyController : public CPageController<CDssKeyController>
{
public:
    bool GetDssKeyDataByClickAction(DssKeyData* pData, const std::string& strClickAction, int nExpIndex) const;
    /// A locked "Line" key takes its place on the other two pages as well, and frees them when it stops being one.
    bool SetDssKeyDataByClickAction(const DssKeyData& data, const std::string& strClickAction, int nExpIndex);
    bool GetDssKeyDataById(DssKeyData* pData, int nKeyIndex, int nModule, int nExpIndex) const;
    bool SetDssKeyDataById(const DssKeyData& data, int nKeyIndex, int nModule, int nExpIndex);

    /// The label in the key file. The getters above give the one on show, which a key without a label makes up.
    std::string GetStoredLabel(const std::string& strClickAction, int nExpIndex) const;

    /// Empty for KEY_POSITION_EVENT and outside the list.
    std::string GetDssKeyNameByType(int nPosition, bool bKeyEvent) const;
    /// The DssKey_Type of a name; DT_NA for an unknown one.
    int GetDssKeyType(const std::string& strName) const;
    /// Finds a DssKey_Type in the two lists. True when the position is one of the key events.
    bool MapDssKeyTypeToUI(int nType, int& nPosition) const;
    bool BeSameDsskeyData(const DssKeyData& first, const DssKeyData& second) const;

    bool SaveConfigToINI(int nKeyIndex, pugi::xml_node item, int nModule, int nExpIndex);
    void CopyXMLConfigToINI(pugi::xml_node root, int nModule, int nExpIndex);

    bool IsAutoBlfListEnable() const;
    /// -1 when no account is usable.
    int GetUsableAccountId() const;
    int GetAccountNum() const;

private:
    void WriteItem(pugi::xml_node item, const DssKeyData& data) const;
    bool UpdateOtherPages(const DssKeyData& before, const DssKeyData& after, int nKeyIndex, int nExpIndex);
};

extern template class CPageController<CDssKeyController>;

} // namespace NS_SETTING
