#include "XmlTranslation.h"

#include "MigrateLog.h"
#include "TinyXmlFile.h"

#include <kva/DeviceFiles.h>

#include <algorithm>

namespace
{

/// The new file stores the position in this list.
constexpr std::string_view kModels[] = {"Mobotix", "2N", "Linkcom", "Custom"};

int ModelIndexOf(const std::string& strName)
{
    const auto it = std::find(std::begin(kModels), std::end(kModels), strName);
    return it != std::end(kModels) ? static_cast<int>(it - std::begin(kModels)) : 0;
}

bool IsInNewForm(const TiXmlElement* pItem)
{
    return pItem->Attribute("id_name") != nullptr;
}

void AppendDoorPhone(TiXmlElement& root, const TiXmlElement& oldItem)
{
    TiXmlElement& item = AppendElement(root, "item");
    item.SetAttribute("id_name", TinyXml_GetStringAttr(oldItem, "title"));
    item.SetAttribute("device_model", ModelIndexOf(ChildText(oldItem, "DeviceModel")));
    item.SetAttribute("display_name", ChildText(oldItem, "DisplayName"));
    item.SetAttribute("phone_number", ChildText(oldItem, "PhoneNumber"));
    item.SetAttribute("unlock_pin", ChildText(oldItem, "UnlockPIN"));
    item.SetAttribute("send_audio", 1);
    item.SetAttribute("send_video", 1);
    item.SetAttribute("full_screen", 1);
}

} // namespace

bool DoorPhoneKapixToSigma(const char* pszOldPath, const char* pszNewPath)
{
    const KVA_TraceHelper::chTraceStack trace(__func__);
    if (!pathFileExist(pszOldPath))
    {
        MIGRATE_WARN("DoorPhone file not exist !");
        return false;
    }

    TiXmlDocument oldDocument;
    if (!LoadTinyXml(oldDocument, pszOldPath))
    {
        MIGRATE_WARN("Can't load the DoorPhone file [%s]!", pszOldPath);
        return false;
    }
    const TiXmlElement* pOldRoot = oldDocument.FirstChildElement("DoorPhone");
    if (pOldRoot == nullptr)
        return false;

    // Both layouts share the file name and the root, and converting twice would blank every value.
    const std::vector<const TiXmlElement*> items = ChildElements(*pOldRoot, "item");
    if (std::any_of(items.begin(), items.end(), IsInNewForm))
        return true;

    TiXmlDocument document;
    TiXmlElement& root = AppendElement(document, "DoorPhone");
    for (const TiXmlElement* pItem : items)
        AppendDoorPhone(root, *pItem);
    return SaveTinyXml(document, pszNewPath);
}
