#include <keypanel/BLFListParse.h>

#include "../KeyLog.h"
#include "../keys/BLFKeys.h"

#include <misc/XmlFile.h>
#include <paramdb/ConfigParser.h>

#include <pugixml.hpp>

#include <algorithm>
#include <utility>

namespace
{

constexpr size_t NOT_FOUND = std::string_view::npos;
constexpr size_t MAX_USER_LENGTH = 127;

constexpr std::string_view LIST_CONTENT_TYPE = "application/rlmi+xml";
constexpr std::string_view DIALOG_CONTENT_TYPE = "application/dialog-info+xml";
constexpr std::string_view XML_DECLARATION = "<?xml";
constexpr std::string_view SIP_SCHEME = "sip:";
constexpr std::string_view EXTENSION_MARK = "ext=";

/// From the most important to the least.
int GetStatusLevel(BLF_STATUS_CODE eStatus)
{
    switch (eStatus)
    {
    case CN_BLF_STATUS_TALKING:
        return 0;
    case CN_BLF_STATUS_RINGING:
    case CN_BLF_STATUS_CALLING:
        return 1;
    case CN_BLF_STATUS_PARKED:
        return 2;
    case CN_BLF_STATUS_IDLE:
        return 3;
    default:
        return 4;
    }
}

/// The text up to and including the end tag; empty when that is missing.
std::string_view CutAfter(std::string_view text, std::string_view endTag)
{
    const size_t uEnd = text.find(endTag);
    return uEnd == NOT_FOUND ? std::string_view() : text.substr(0, uEnd + endTag.size());
}

std::string_view GetListXML(std::string_view body)
{
    const size_t uStart = body.find(XML_DECLARATION, body.find(LIST_CONTENT_TYPE));
    return uStart == NOT_FOUND ? std::string_view() : CutAfter(body.substr(uStart), "</list>");
}

/// An empty node unless the text is a document with that root.
pugi::xml_node LoadRoot(pugi::xml_document& document, std::string_view text, std::string_view rootName)
{
    const bool bLoaded = LoadXmlText(document, text) && document.document_element().name() == rootName;
    return bLoaded ? document.document_element() : pugi::xml_node();
}

/// Empty for anything but a "sip:" URI.
std::string GetUserPart(std::string_view uri)
{
    if (!uri.starts_with(SIP_SCHEME))
        return {};

    uri.remove_prefix(SIP_SCHEME.size());
    return std::string(uri.substr(0, std::min(uri.find('@'), MAX_USER_LENGTH)));
}

/// The server gives a member's extension in a further identity, such as "tel:+15550100;ext=100".
std::string FindExtension(pugi::xml_node firstIdentity)
{
    for (pugi::xml_node other = firstIdentity.next_sibling("identity"); other; other = other.next_sibling("identity"))
    {
        const std::string_view text = other.text().get();
        if (const size_t uMark = text.find(EXTENSION_MARK); uMark != NOT_FOUND)
            return std::string(text.substr(uMark + EXTENSION_MARK.size()));
    }
    return {};
}

pugi::xml_node FindRemoteIdentity(pugi::xml_node dialog)
{
    const pugi::xml_node parked = dialog.child("bw:callpark").child("bw:parked").child("identity");
    return parked ? parked : dialog.child("remote").child("identity");
}

} // namespace

bool CBLFListParse::Parse(std::string_view body)
{
    const std::string_view listText = GetListXML(body);
    if (listText.empty())
        return false;

    pugi::xml_document document;
    if (const pugi::xml_node list = LoadRoot(document, listText, "list"))
        ParseList(list);
    ParseDialogParts(body);
    return true;
}

void CBLFListParse::ParseList(pugi::xml_node list)
{
    m_bHasList = true;
    m_bFullList = std::string_view(list.attribute("fullState").value()) == "true";
    KEY_INFO(m_bFullList ? "TalkLogic:BLF list-Set all Key\n" : "TalkLogic:BLF list-Only Update\n");
    if (m_bFullList)
        m_listBlfData.clear();

    for (pugi::xml_node resource = list.child("resource"); resource; resource = resource.next_sibling())
    {
        if (resource.type() != pugi::node_element)
            continue;
        if (!HasRoom())
            break;

        const pugi::xml_node name = resource.child("name");
        BLF_DATE& member = m_listBlfData.emplace_back();
        member.strNumber = GetUserPart(resource.attribute("uri").value());
        member.strName = name ? name.text().get() : BLF_LIST_LABEL;
    }
}

void CBLFListParse::ParseDialogParts(std::string_view body)
{
    for (size_t uType = body.find(DIALOG_CONTENT_TYPE); uType != NOT_FOUND; uType = body.find(DIALOG_CONTENT_TYPE))
    {
        const size_t uStart = body.find(XML_DECLARATION, uType);
        if (uStart == NOT_FOUND)
        {
            KEY_WARN("NULL == lpContent\n");
            return;
        }
        body.remove_prefix(uStart);

        // A part that was cut short ends where the next one begins.
        const std::string_view part = body.substr(0, body.find(XML_DECLARATION, 1));
        pugi::xml_document document;
        if (const pugi::xml_node dialogInfo = LoadRoot(document, CutAfter(part, "</dialog-info>"), "dialog-info"))
            ParseStatus(dialogInfo);
    }
}

void CBLFListParse::ParseStatus(pugi::xml_node dialogInfo)
{
    const pugi::xml_attribute extension = dialogInfo.attribute("xmlns:bw");
    const bool bCallPark = extension && configParser_GetConfigString(cfg::CallParkNamespace) == extension.value();
    std::string strNumber = GetUserPart(dialogInfo.attribute("entity").value());

    for (const pugi::xml_node dialog : dialogInfo.children("dialog"))
    {
        if (!dialog.child("state"))
            continue;

        const std::string strState = dialog.child("state").text().get();
        const char* pszDirection = dialog.attribute("direction").value();
        const pugi::xml_node local = dialog.child("local").child("identity");
        const pugi::xml_node remote = FindRemoteIdentity(dialog);
        if (strNumber.empty())
            strNumber = GetUserPart(local.text().get());

        BLF_DATE call;
        call.strNumber = strNumber;
        call.strExt = FindExtension(local);
        const bool bParked = bCallPark && !local && strState == "confirmed";
        call.nStatus = bParked ? CN_BLF_STATUS_PARKED : Translate(strState, pszDirection);
        call.strRemoteName = remote.attribute("display").value();
        call.strRemoteNumber = GetUserPart(remote.text().get());
        KEY_INFO("Remote URI:%s, Status:%s, new status:%d Direction:%s, Remote:%s, ext=%s\n", strNumber.c_str(),
                 strState.c_str(), call.nStatus, pszDirection, call.strRemoteName.c_str(), call.strExt.c_str());
        AddCall(std::move(call));
    }
}

void CBLFListParse::AddCall(BLF_DATE call)
{
    const auto itMember = std::find_if(m_listBlfData.begin(), m_listBlfData.end(),
                                       [&](const BLF_DATE& entry) { return entry.strNumber == call.strNumber; });
    if (itMember == m_listBlfData.end())
        return;

    // Only the member's first entry is compared, so two dialogs with one further party make two entries.
    call.strName = itMember->strName;
    if (itMember->strRemoteName.empty() || itMember->strRemoteName == call.strRemoteName)
        *itMember = std::move(call);
    else if (HasRoom())
        m_listBlfData.push_back(std::move(call));
}

bool CBLFListParse::HasRoom()
{
    if (m_listBlfData.size() < MAX_BLF_LIST_ENTRIES)
        return true;
    if (!std::exchange(m_bFull, true))
        KEY_WARN("the BLF list has more than %zu entries; the rest are left out\n", MAX_BLF_LIST_ENTRIES);
    return false;
}

BLF_STATUS_CODE CBLFListParse::Translate(const std::string& strState, std::string_view direction)
{
    if (strState == "confirmed" || strState == "trying")
        return CN_BLF_STATUS_TALKING;
    if (strState == "terminated" || strState == "idle")
        return CN_BLF_STATUS_IDLE;
    if (strState == "proceeding" || strState == "early")
        return direction == "initiator" ? CN_BLF_STATUS_CALLING : CN_BLF_STATUS_RINGING;

    if (strState == "unavailable")
        KEY_INFO("CBLFListParse:unavailable status:%s\n", strState.c_str());
    else
        KEY_WARN("CBLFListParse:Unkown status string:%s\n", strState.c_str());
    return CN_BLF_STATUS_UNKOWN;
}

const BLF_DATE* CBLFListParse::GetInfo(size_t uIndex) const
{
    return uIndex < m_listBlfData.size() ? &m_listBlfData[uIndex] : nullptr;
}

BLF_STATUS_CODE CBLFListParse::GetStatus(const std::string& strNumber) const
{
    BLF_STATUS_CODE eStatus = CN_BLF_STATUS_UNKOWN;
    for (const BLF_DATE& entry : m_listBlfData)
    {
        if (entry.strNumber == strNumber && GetStatusLevel(entry.nStatus) < GetStatusLevel(eStatus))
            eStatus = entry.nStatus;
    }
    KEY_DEBUG("CBLFListParse::GetStatus(strValue = %s): %d\n", strNumber.c_str(), eStatus);
    return eStatus;
}
