// bluetoothconfig.xml keeps what the stack does not: the user's order and the auto-connect choices.

#include "SundryLog.h"
#include "bluetooth/DeviceList.h"

#include <misc/XmlFile.h>

#include <pugixml.hpp>

namespace NS_CU
{
namespace
{

constexpr char DEVICE_FILE[] = "/config/data/bluetoothconfig.xml";
constexpr char ROOT_ELEMENT[] = "bluetooth";
constexpr char DEVICE_ELEMENT[] = "device";
constexpr char MAC_ATTRIBUTE[] = "mac";
constexpr char NAME_ATTRIBUTE[] = "name";
constexpr char AUTO_CONNECT_ATTRIBUTE[] = "autoconnect";

} // namespace

void CDeviceList::LoadConfig()
{
    pugi::xml_document document;
    if (!LoadXmlFile(document, DEVICE_FILE))
        return;

    const chAutoLock lock(m_csDeviceList);
    for (const pugi::xml_node device : document.child(ROOT_ELEMENT).children(DEVICE_ELEMENT))
    {
        const std::string strMac =
            std::string(device.attribute(MAC_ATTRIBUTE).value()).substr(0, sizeof(DeviceInfo::szMac) - 1);
        if (strMac.empty() || Locate(strMac) != m_devices.end())
            continue;

        Entry& entry = LocateOrAppend(strMac);
        entry.strName = device.attribute(NAME_ATTRIBUTE).value();
        entry.bAutoConnect = std::string_view(device.attribute(AUTO_CONNECT_ATTRIBUTE).as_string("1")) == "1";
        entry.bUnconfirmed = true;
    }
}

void CDeviceList::SaveListToFile() const
{
    // No lock: only this thread changes the list, and readers need not wait for the flash.
    if (m_devices.empty())
        return;

    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";

    pugi::xml_node root = document.append_child(ROOT_ELEMENT);
    for (const Entry& entry : m_devices)
    {
        if (!IsPairedState(entry.eState) && !entry.bUnconfirmed)
            continue;

        pugi::xml_node device = root.append_child(DEVICE_ELEMENT);
        device.append_attribute(MAC_ATTRIBUTE) = entry.szMac;
        device.append_attribute(NAME_ATTRIBUTE) = entry.strName.c_str();
        device.append_attribute(AUTO_CONNECT_ATTRIBUTE) = entry.bAutoConnect ? "1" : "0";
    }
    if (!SaveUserXmlFile(document, DEVICE_FILE))
        CU_ERROR("Cannot write %s\n", DEVICE_FILE);
}

} // namespace NS_CU
