#pragma once

#include <keypanel/DssKeyTypes.h>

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

/// Reads the NOTIFY body of a BLF list: a resource list (RFC 4662), and the dialogs (RFC 4235) of its members.
///
/// The entries are the members in the list's order, followed by one for each call with a further party. The parts are
/// found by their content types; boundaries and other headers are not read. It has no shared state.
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

    std::vector<BLF_DATE> m_listBlfData;
    bool m_bFullList = true;
    bool m_bHasList = false;
};
