#include "DoorPhoneManager.h"

#include <logsink/Log.h>
#include <misc/ClickAction.h>
#include <misc/XmlElements.h>
#include <misc/XmlFile.h>

#include <pugixml.hpp>

#include <algorithm>

namespace NS_DOORPHONE
{
namespace
{

constexpr char DOOR_PHONE_FILE[] = "/config/data/doorphonedata.xml";
constexpr char ROOT_ELEMENT[] = "DoorPhone";
constexpr char ENTRY_PATTERN[] = "setting_x";

constexpr std::pair<const char*, std::string DoorPhoneData::*> TEXT_ATTRIBUTES[] = {
    {"display_name", &DoorPhoneData::strDisplayName},
    {"phone_number", &DoorPhoneData::strPhoneNumber},
    {"unlock_pin", &DoorPhoneData::strUnlockPin},
};

constexpr std::pair<const char*, bool DoorPhoneData::*> FLAG_ATTRIBUTES[] = {
    {"send_audio", &DoorPhoneData::bSendAudio},
    {"send_video", &DoorPhoneData::bSendVideo},
    {"full_screen", &DoorPhoneData::bFullScreen},
};

DoorPhoneData ReadEntry(const pugi::xml_node& node)
{
    DoorPhoneData entry;
    entry.strIdName = node.attribute("id_name").value();
    entry.nDeviceModel = node.attribute("device_model").as_int();
    for (const auto& [pszName, pText] : TEXT_ATTRIBUTES)
        entry.*pText = node.attribute(pszName).value();
    for (const auto& [pszName, pFlag] : FLAG_ATTRIBUTES)
        entry.*pFlag = node.attribute(pszName).as_int() == 1;
    return entry;
}

void WriteEntry(pugi::xml_node node, const DoorPhoneData& entry)
{
    node.append_attribute("id_name") = entry.strIdName.c_str();
    node.append_attribute("device_model") = entry.nDeviceModel;
    for (const auto& [pszName, pText] : TEXT_ATTRIBUTES)
        node.append_attribute(pszName) = (entry.*pText).c_str();
    for (const auto& [pszName, pFlag] : FLAG_ATTRIBUTES)
        node.append_attribute(pszName) = entry.*pFlag ? 1 : 0;
}

template <class Entries>
auto* FindEntry(Entries& entries, std::string DoorPhoneData::*pField, const std::string& strValue)
{
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const DoorPhoneData& entry) { return entry.*pField == strValue; });
    return it != entries.end() ? &*it : nullptr;
}

} // namespace

CDoorPhoneManager* CDoorPhoneManager::GetInstance()
{
    static CDoorPhoneManager s_manager;
    return &s_manager;
}

bool CDoorPhoneManager::LoadConfig()
{
    app_log(LOG_MODULE_APPLICATION, APP_LOG_INFO, "bool CDoorPhoneManager::LoadConfig()----start\n");
    pugi::xml_document document;
    if (!LoadXmlFile(document, DOOR_PHONE_FILE))
    {
        app_log(LOG_MODULE_APPLICATION, APP_LOG_WARNING, "CDoorPhoneManager::LoadConfig load file error!\n");
        return false;
    }

    pugi::xml_node node = document.child(ROOT_ELEMENT).child("item");
    if (!node)
        return false;

    for (; node; node = node.next_sibling())
    {
        m_queEntries.push_back(ReadEntry(node));
        app_log(LOG_MODULE_APPLICATION, APP_LOG_INFO, "load data = %s\n\n", m_queEntries.back().strDisplayName.c_str());
    }
    app_log(LOG_MODULE_APPLICATION, APP_LOG_INFO, "bool CDoorPhoneManager::LoadConfig()----end\n");
    return true;
}

bool CDoorPhoneManager::SaveConfig() const
{
    pugi::xml_document document;
    pugi::xml_node root = StartXmlDocument(document, ROOT_ELEMENT);
    for (const DoorPhoneData& entry : m_queEntries)
        WriteEntry(root.append_child("item"), entry);
    if (SaveUserXmlFile(document, DOOR_PHONE_FILE))
        return true;

    app_log(LOG_MODULE_APPLICATION, APP_LOG_INFO, "CDoorPhoneManager::SaveConfig() save data is not success\n");
    return false;
}

bool CDoorPhoneManager::ReloadConfig()
{
    FreeData();
    return LoadConfig();
}

std::string CDoorPhoneManager::Id2Name(int nId) const
{
    return "Door Phone " + std::to_string(nId + 1);
}

const DoorPhoneData* CDoorPhoneManager::FindDoorPhoneByIdName(const std::string& strIdName) const
{
    return FindEntry(m_queEntries, &DoorPhoneData::strIdName, strIdName);
}

DoorPhoneData* CDoorPhoneManager::FindDoorPhoneByIdName(const std::string& strIdName)
{
    return FindEntry(m_queEntries, &DoorPhoneData::strIdName, strIdName);
}

const DoorPhoneData* CDoorPhoneManager::FindDoorPhoneByNumber(const std::string& strNumber) const
{
    // A caller without a number is not the door phone whose number was left blank, and must not get its PIN.
    return strNumber.empty() ? nullptr : FindEntry(m_queEntries, &DoorPhoneData::strPhoneNumber, strNumber);
}

bool CDoorPhoneManager::GetDataByClickAction(DoorPhoneData* pData, const std::string& strClickAction) const
{
    const int nId = CommonAPI_ParseIdByClickAction(strClickAction, ENTRY_PATTERN);
    const DoorPhoneData* pEntry = nId >= 0 ? FindDoorPhoneByIdName(Id2Name(nId)) : nullptr;
    if (pEntry == nullptr || pData == nullptr)
        return false;

    *pData = *pEntry;
    return true;
}

bool CDoorPhoneManager::SetDataByClickAction(const DoorPhoneData& data, const std::string& strClickAction)
{
    const int nId = CommonAPI_ParseIdByClickAction(strClickAction, ENTRY_PATTERN);
    if (nId < 0)
        return false;

    const std::string strIdName = Id2Name(nId);
    if (DoorPhoneData* pEntry = FindDoorPhoneByIdName(strIdName))
    {
        *pEntry = data;
        if (pEntry->strIdName.empty())
            pEntry->strIdName = strIdName;
    }
    else
    {
        m_queEntries.emplace_back(data).strIdName = strIdName;
    }
    return SaveConfig();
}

} // namespace NS_DOORPHONE
