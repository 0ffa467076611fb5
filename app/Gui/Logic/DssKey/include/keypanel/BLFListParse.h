#pragma once

#include <keypanel/DssKeyTypes.h>
#include <kva/Messaging.h>

#include <string>
#include <string_view>
#include <vector>

namespace pugi
{
class xml_node;
}

/// A member of a BLF list, with one of its calls.
struct BLF_DATE
{
    std::string strName;
    std::string strNumber;
    std::string strExt;
    BLF_STATUS_CODE nStatus = CN_BLF_STATUS_UNKOWN;
    std::string strRemoteName;
    std::string strRemoteNumber;
};

/// A body that comes in a file is read up to the size that a message may carry, so that it brings no more than one that
/// comes in the message itself.
inline constexpr size_t MAX_BLF_LIST_BODY_BYTES = KVA_MsgQueueHelper::MSG_MAX_EXTRA_SIZE;

/// The entries that one body may bring, members and their further calls together: more than three times the keys of a
/// phone with all its expansion modules, so that a list and its calls never fill it, while a body that holds nothing
/// else stays at a few hundred kilobytes of entries.
inline constexpr size_t MAX_BLF_LIST_ENTRIES = 1000;

/// Reads the NOTIFY body of a BLF list: a resource list (RFC 4662), and the dialogs (RFC 4235) of its members.
///
/// The entries are the members in the list's order, followed by one for each call with a further party. The parts are
/// found by their content types; boundaries and other headers are not read. Entries beyond MAX_BLF_LIST_ENTRIES are
/// dropped. It has no shared state.
class CBLFListParse
{
public:
    /// False when the body has no list part; nothing is read then.
    bool Parse(std::string_view body);

    /// Whether the list part could be read. Without it the entries say nothing about the list.
    bool HasList() const { return m_bHasList; }
    /// False for an update that names only the members that changed.
    bool IfFullList() const { return m_bFullList; }

    const std::vector<BLF_DATE>& GetEntries() const { return m_listBlfData; }
    /// Null beyond the last entry.
    const BLF_DATE* GetInfo(size_t uIndex) const;
    /// The most important status among the entries of a number.
    BLF_STATUS_CODE GetStatus(const std::string& strNumber) const;

    static BLF_STATUS_CODE Translate(const std::string& strState, std::string_view direction);

private:
    void ParseList(pugi::xml_node list);
    void ParseDialogParts(std::string_view body);
    void ParseStatus(pugi::xml_node dialogInfo);
    void AddCall(BLF_DATE call);
    /// Says so in the log the first time that it is false.
    bool HasRoom();

    std::vector<BLF_DATE> m_listBlfData;
    bool m_bFullList = true;
    bool m_bHasList = false;
    bool m_bFull = false;
};
