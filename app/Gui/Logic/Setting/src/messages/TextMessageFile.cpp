// The message file. Changes are gathered for a few seconds, to spare the flash memory.

#include "Page.h"
#include "TextMessageModel.h"

#include <kva/DeviceFiles.h>
#include <kva/Timer.h>
#include <misc/XmlElements.h>
#include <misc/XmlFile.h>

#include <pugixml.hpp>

namespace NS_SETTING
{
namespace
{

using ItemData = CTextMessageModel::ItemData;

constexpr char MESSAGE_FILE[] = "/config/data/text_message_list.xml";
constexpr char ROOT_ELEMENT[] = "root_message";
constexpr char ITEM_ELEMENT[] = "item";
constexpr char TIME_ATTRIBUTE[] = "time";
constexpr char BOX_ATTRIBUTE[] = "group_type";
constexpr char STATUS_ATTRIBUTE[] = "status_type";

constexpr std::pair<const char*, std::string ItemData::*> TEXT_ATTRIBUTES[] = {
    {"from_name", &ItemData::m_strFromName},
    {"from_user_name", &ItemData::m_strFromUserName},
    {"from_server", &ItemData::m_strFromServer},
    {"to_name", &ItemData::m_strToName},
    {"to_user_name", &ItemData::m_strToUserName},
    {"to_server", &ItemData::m_strToServer},
    {"text", &ItemData::m_strText},
};

constexpr uintptr_t SAVE_TIMER = 70007;
constexpr int SAVE_DELAY_MS = 5000;

ItemData ReadItem(pugi::xml_node node)
{
    ItemData item;
    for (const auto& [pszName, pField] : TEXT_ATTRIBUTES)
        item.*pField = node.attribute(pszName).value();
    item.m_nTime = node.attribute(TIME_ATTRIBUTE).as_int();
    item.m_nGroupType = node.attribute(BOX_ATTRIBUTE).as_int();
    item.m_eStatus = static_cast<CTextMessageModel::StatusType>(node.attribute(STATUS_ATTRIBUTE).as_int());
    return item;
}

void WriteItem(pugi::xml_node node, const ItemData& item)
{
    for (const auto& [pszName, pField] : TEXT_ATTRIBUTES)
        node.append_attribute(pszName) = (item.*pField).c_str();
    node.append_attribute(TIME_ATTRIBUTE) = item.m_nTime;
    node.append_attribute(BOX_ATTRIBUTE) = item.m_nGroupType;
    node.append_attribute(STATUS_ATTRIBUTE) = static_cast<int>(item.m_eStatus);
}

} // namespace

bool CTextMessageModel::SaveConfigFile()
{
    MySetDirty();
    return MySaveConfigFile();
}

bool CTextMessageModel::ReloadConfigFile()
{
    RemoveAllMessage();
    const bool bLoaded = MyLoadConfigFile();
    MyCheckUnRead();
    return bLoaded;
}

bool CTextMessageModel::HandleTimeoutMessage(msgObject& msg)
{
    if (!msg.IsTimer(SAVE_TIMER))
        return false;

    MySaveConfigFile();
    return true;
}

void CTextMessageModel::MySetDirty()
{
    if (!std::exchange(m_bDirty, true))
        timerSetThreadTimer(SAVE_TIMER, SAVE_DELAY_MS);
}

bool CTextMessageModel::MySaveConfigFile()
{
    if (!m_bDirty)
        return false;

    app_log(LOG_MODULE, APP_LOG_INFO, "Text message: save xml begin.\n");
    pugi::xml_document document;
    pugi::xml_node root = StartXmlDocument(document, ROOT_ELEMENT);
    for (const ItemData& item : m_listItems)
        WriteItem(root.append_child(ITEM_ELEMENT), item);

    // After a failure the timer runs on, and so tries again.
    m_bDirty = !SaveUserXmlFile(document, MESSAGE_FILE);
    if (!m_bDirty)
        timerKillThreadTimer(SAVE_TIMER);
    app_log(LOG_MODULE, APP_LOG_INFO, "Text message: save xml end.\n");
    return !m_bDirty;
}

bool CTextMessageModel::MyLoadConfigFile()
{
    // A save that a power cut stopped leaves its temporary file. Saves run on this thread, so none is under way.
    DeviceFiles::RemoveLeftovers(MESSAGE_FILE);
    pugi::xml_document document;
    LoadXmlFile(document, MESSAGE_FILE);
    for (pugi::xml_node node = document.child(ROOT_ELEMENT).child(ITEM_ELEMENT); node; node = node.next_sibling())
        MyInsertItem(ReadItem(node));
    return !m_listItems.empty();
}

} // namespace NS_SETTING
