#include "XmlTranslation.h"

#include "MigrateLog.h"
#include "TinyXmlFile.h"

#include <keypanel/DssKeyTypeNames.h>
#include <kva/DeviceFiles.h>

namespace
{

constexpr size_t kMemoryKeyCount = 18;
constexpr char kUnusedType[] = "N/A";

struct TransDsskeyItem
{
    std::string strType;
    std::string strValue;
    int nLine = -1;
    std::string strLabel;
    std::string strExtension;
};

TransDsskeyItem ReadKey(const TiXmlElement& item)
{
    TransDsskeyItem key;
    key.strType = TinyXml_GetStringAttr(item, "Type");
    if (const TiXmlElement* pData = item.FirstChildElement("ItemData"))
    {
        key.nLine = TinyXml_GetIntAttr(*pData, "Line");
        key.strValue = TinyXml_GetStringAttr(*pData, "Value");
        key.strLabel = TinyXml_GetStringAttr(*pData, "Label");
        key.strExtension = TinyXml_GetStringAttr(*pData, "Extension");
    }
    return key;
}

DssKey_Type TypeOf(const std::string& strOldName)
{
    if (strOldName == "Speed Dial")
        return DT_SPEED_DIAL;
    if (strOldName == "BLF List")
        return DT_BLF_LIST;
    return DssKeyTypeFromName(strOldName);
}

void AppendKey(TiXmlElement& root, const TransDsskeyItem& key)
{
    TiXmlElement& item = AppendElement(root, "item");
    item.SetAttribute("type", TypeOf(key.strType));
    if (key.strType == kUnusedType)
        return;

    TiXmlElement& data = AppendElement(item, "itemdata");
    data.SetAttribute("line", key.nLine);
    data.SetAttribute("value", key.strValue);
    data.SetAttribute("label", key.strLabel);
    data.SetAttribute("extension", key.strExtension);
}

} // namespace

bool DSSKeyKapixToSigma(const char* pszOldPath, const char* pszNewPath)
{
    const KVA_TraceHelper::chTraceStack trace(__func__);
    if (!pathFileExist(pszOldPath))
    {
        MIGRATE_WARN("DSSKey file not exist !");
        return false;
    }

    TiXmlDocument oldDocument;
    if (!LoadTinyXml(oldDocument, pszOldPath))
    {
        MIGRATE_WARN("Can't load the dsskey file [%s]!", pszOldPath);
        return false;
    }
    const TiXmlElement* pOldRoot = oldDocument.FirstChildElement("DssKey");
    if (pOldRoot == nullptr)
        return false;

    TiXmlDocument document;
    TiXmlElement& root = AppendElement(document, "dsskey");
    const std::vector<const TiXmlElement*> items = ChildElements(*pOldRoot, "Item");
    for (size_t i = 0; i < items.size() && i < kMemoryKeyCount; ++i)
        AppendKey(root, ReadKey(*items[i]));
    return SaveTinyXml(document, pszNewPath);
}
