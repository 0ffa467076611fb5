#include "XmlTranslation.h"

#include "MigrateLog.h"
#include "TinyXmlFile.h"

#include <kva/DeviceFiles.h>

#include <initializer_list>

namespace
{

/// Both layouts call a rule "Data" and share its attributes, except for the list of accounts.
bool TranslateRules(const char* pszOldPath, const char* pszOldRoot, const char* pszNewPath, const char* pszNewRoot,
                    std::initializer_list<const char*> sharedAttributes)
{
    if (!pathFileExist(pszOldPath))
    {
        MIGRATE_WARN("The file [%s] is not found !!", pszOldPath);
        return false;
    }

    TiXmlDocument oldDocument;
    if (!LoadTinyXml(oldDocument, pszOldPath))
    {
        MIGRATE_WARN("The file [%s] can't be loaded !", pszOldPath);
        return false;
    }
    const TiXmlElement* pOldRoot = oldDocument.FirstChildElement(pszOldRoot);
    if (pOldRoot == nullptr)
        return false;

    TiXmlDocument document;
    TiXmlElement& root = AppendElement(document, pszNewRoot);
    for (const TiXmlElement* pOldRule : ChildElements(*pOldRoot, "Data"))
    {
        TiXmlElement& rule = AppendElement(root, "Data");
        for (const char* pszName : sharedAttributes)
            rule.SetAttribute(pszName, TinyXml_GetStringAttr(*pOldRule, pszName));
        rule.SetAttribute("LineID", TinyXml_GetStringAttr(*pOldRule, "Account"));
    }
    return SaveTinyXml(document, pszNewPath);
}

} // namespace

bool DialPlanKapixToSigma(const char* pszOldPath, const char* pszNewPath)
{
    const KVA_TraceHelper::chTraceStack trace(__func__);
    return TranslateRules(pszOldPath, "DialRule", pszNewPath, "dialrule", {"Prefix", "Replace"});
}

bool DialNowKapixToSigma(const char* pszOldPath, const char* pszNewPath)
{
    const KVA_TraceHelper::chTraceStack trace(__func__);
    return TranslateRules(pszOldPath, "DialNow", pszNewPath, "dialnow", {"DialNowRule"});
}
