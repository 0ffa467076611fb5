#include "XmlTranslation.h"

#include "MigrateLog.h"
#include "TinyXmlFile.h"

#include <kva/DeviceFiles.h>

namespace
{
constexpr size_t kRemoteBookCount = 6;
}

bool RemoteBookKapixToSigma(const char* pszOldPath, const char* pszNewPath)
{
    const KVA_TraceHelper::chTraceStack trace(__func__);
    if (!pathFileExist(pszOldPath))
        return false;

    TiXmlDocument document;
    if (!LoadTinyXml(document, pszOldPath))
    {
        MIGRATE_WARN("Fail to load remote phonebook !!");
        return false;
    }
    TiXmlElement* pRoot = document.FirstChildElement("RemotePhoneBook");
    if (pRoot == nullptr)
        return false;

    pRoot->SetValue("root_remote_phonebook");
    for (size_t nCount = ChildElements(*pRoot, "item").size(); nCount < kRemoteBookCount; ++nCount)
    {
        TiXmlElement& item = AppendElement(*pRoot, "item");
        item.SetAttribute("name", "");
        item.SetAttribute("url", "");
    }
    return SaveTinyXml(document, pszNewPath);
}
