#include <callcore/DialRuleController.h>

#include "TalkLog.h"
#include "common/SipAddress.h"

#include <kva/DeviceFiles.h>
#include <lines/LineState.h>
#include <misc/Numbers.h>
#include <misc/Text.h>
#include <misc/XmlFile.h>
#include <paramdb/ConfigParser.h>
#include <pattern/RegExp.h>

#include <pugixml.hpp>

#include <algorithm>

namespace
{

constexpr int REPLACE_BUFFER_SIZE = 1024;

/// The names in one rule file. They differ from file to file, even in case, and other programs write them so.
struct RuleFile
{
    const char* pszPath;
    const char* pszRoot;
    const char* pszRule;
    const char* pszPattern;
    const char* pszReplacement; ///< null for rules that have none
    const char* pszLines;
};

constexpr RuleFile DIAL_PLAN = {"/config/data/DialPlan.xml", "dialrule", "Data", "Prefix", "Replace", "LineID"};
constexpr RuleFile DIAL_NOW = {"/config/data/DialNow.xml", "dialnow", "Data", "DialNowRule", nullptr, "LineID"};
constexpr RuleFile BLOCK_OUT = {"/config/data/DialBlock.xml", "dialblock", "data", "rule", nullptr, "lines"};

/// The order matters: the dot that stands for "x" must not be widened.
std::string ToRegularExpression(std::string strPattern)
{
    strPattern = CommonAPI_TranslateString(strPattern, "*", "\\*");
    strPattern = CommonAPI_TranslateString(strPattern, ".", ".*");
    return CommonAPI_TranslateString(strPattern, "x", ".");
}

void CreateEmpty(const RuleFile& file)
{
    TALK_INFO("create new %s xml file\n", file.pszRoot);
    pugi::xml_document document;
    document.append_child(file.pszRoot);
    SaveXmlFile(document, file.pszPath);
}

std::vector<CRuleData> ReadRules(const RuleFile& file)
{
    if (!DeviceFiles::Exists(file.pszPath))
    {
        CreateEmpty(file);
        return {};
    }

    pugi::xml_document document;
    if (!LoadXmlFile(document, file.pszPath) || std::string_view(document.document_element().name()) != file.pszRoot)
    {
        TALK_WARN("[TALK] %s cannot be read; none of its rules apply.\n", file.pszPath);
        return {};
    }

    std::vector<CRuleData> vecRules;
    for (const pugi::xml_node node : document.document_element().children(file.pszRule))
    {
        CRuleData rule;
        rule.m_strPattern = ToRegularExpression(node.attribute(file.pszPattern).value());
        if (file.pszReplacement != nullptr)
            rule.m_strReplacement = node.attribute(file.pszReplacement).value();
        rule.SetLineId(node.attribute(file.pszLines).value());

        if (!rule.m_strPattern.empty() && (file.pszReplacement == nullptr || !rule.m_strReplacement.empty()))
            vecRules.push_back(std::move(rule));
    }
    return vecRules;
}

int LineOf(int iAccountID)
{
    return iAccountID + 1;
}

const CRuleData* FindRule(const std::vector<CRuleData>& vecRules, const std::string& strNumber, int iAccountID)
{
    for (const CRuleData& rule : vecRules)
    {
        if (rule.IsValidLineId(LineOf(iAccountID)) &&
            regExp_IsMatchedExact(rule.m_strPattern.c_str(), strNumber.c_str()) == REGEXP_OK)
            return &rule;
    }
    return nullptr;
}

bool Includes(DIAL_RULE eRequested, DIAL_RULE eKind)
{
    return eRequested == DIAL_RULE_ALL || eRequested == eKind;
}

} // namespace

void CRuleData::SetLineId(const std::string& strLines)
{
    std::list<std::string> listLines;
    CommonAPI_ParseStringBySeparator(strLines, ',', listLines);

    m_vecLineIDs.clear();
    for (const std::string& strLine : listLines)
    {
        if (const int iLine = LeadingNumber(strLine); iLine != 0)
            m_vecLineIDs.push_back(iLine);
    }
}

bool CRuleData::IsValidLineId(int iLineID) const
{
    return m_vecLineIDs.empty() || std::find(m_vecLineIDs.begin(), m_vecLineIDs.end(), iLineID) != m_vecLineIDs.end();
}

CDialRuleController* CDialRuleController::GetControllerInstance()
{
    static CDialRuleController s_instance;
    return &s_instance;
}

bool CDialRuleController::LoadDialRule(DIAL_RULE eKind)
{
    if (Includes(eKind, DIAL_RULE_REPLACE))
        m_vecReplaceRules = ReadRules(DIAL_PLAN);
    if (Includes(eKind, DIAL_RULE_DIAL_NOW))
        m_vecDialNowRules = ReadRules(DIAL_NOW);
    if (Includes(eKind, DIAL_RULE_AREA_CODE))
        LoadAreaCode();
    if (Includes(eKind, DIAL_RULE_BLOCK_OUT))
        m_vecBlockOutRules = ReadRules(BLOCK_OUT);
    return true;
}

void CDialRuleController::UnLoadDialRule(DIAL_RULE eKind)
{
    if (Includes(eKind, DIAL_RULE_REPLACE))
        m_vecReplaceRules.clear();
    if (Includes(eKind, DIAL_RULE_DIAL_NOW))
        m_vecDialNowRules.clear();
    if (Includes(eKind, DIAL_RULE_AREA_CODE))
        m_tAreaCode = {};
    if (Includes(eKind, DIAL_RULE_BLOCK_OUT))
        m_vecBlockOutRules.clear();
}

void CDialRuleController::LoadAreaCode()
{
    m_tAreaCode.rule.m_strPattern = configParser_GetConfigString(cfg::AreaCode);
    m_tAreaCode.rule.SetLineId(configParser_GetConfigString(cfg::AreaCodeAccount));
    m_tAreaCode.iMinLength = configParser_GetConfigInt(cfg::AreaCodeMinLen);
    m_tAreaCode.iMaxLength = configParser_GetConfigInt(cfg::AreaCodeMaxLen);
}

bool CDialRuleController::GetReplaceNumber(const std::string& strNumber, std::string& strResult, int iAccountID) const
{
    const std::string strDialed = strNumber;
    strResult = strDialed;
    const CRuleData* pRule =
        iAccountID != INVALID_ACCOUNT_ID ? FindRule(m_vecReplaceRules, strDialed, iAccountID) : nullptr;
    if (pRule == nullptr)
        return false;

    char szReplaced[REPLACE_BUFFER_SIZE];
    if (regExp_Replace(pRule->m_strPattern.c_str(), strDialed.c_str(), pRule->m_strReplacement.c_str(), szReplaced,
                       REPLACE_BUFFER_SIZE) == REGEXP_OK)
        strResult = szReplaced;
    TALK_INFO("Replace Dialnum  [%s]-->[%s]\n", MaskForLog(strDialed).c_str(),
              MaskForLog(strResult, strDialed).c_str());
    return true;
}

bool CDialRuleController::GetAreaCodeNumber(const std::string& strNumber, std::string& strResult, int iAccountID) const
{
    if (strNumber.empty() || iAccountID < 0)
        return false;

    const std::string strDialed = strNumber;
    strResult = strDialed;
    const std::string& strCode = m_tAreaCode.rule.m_strPattern;
    const int iLength = static_cast<int>(strDialed.size());
    if (strCode.empty() || !m_tAreaCode.rule.IsValidLineId(LineOf(iAccountID)) || m_tAreaCode.iMinLength == 0 ||
        iLength < m_tAreaCode.iMinLength || iLength > m_tAreaCode.iMaxLength)
        return false;

    strResult = strCode + strDialed;
    const std::string strLogged = MaskForLog(strDialed);
    TALK_INFO("Replace Dialarea code [%s]-->[%s]\n", strLogged.c_str(), (strCode + strLogged).c_str());
    return true;
}

bool CDialRuleController::IsDialNowNumber(const std::string& strNumber, int iAccountID) const
{
    return iAccountID != INVALID_ACCOUNT_ID && FindRule(m_vecDialNowRules, strNumber, iAccountID) != nullptr;
}

bool CDialRuleController::IsBlockOutNumber(const std::string& strNumber, int iAccountID) const
{
    return !strNumber.empty() && FindRule(m_vecBlockOutRules, strNumber, iAccountID) != nullptr;
}
