#pragma once

#include <string>
#include <vector>

enum DIAL_RULE : int
{
    DIAL_RULE_ALL = 0,
    DIAL_RULE_REPLACE = 1,
    DIAL_RULE_DIAL_NOW = 2,
    DIAL_RULE_AREA_CODE = 3,
    DIAL_RULE_BLOCK_OUT = 4,
};

/// One dial rule and the accounts it is for.
class CRuleData
{
public:
    /// Reads a list such as "1,3". Line 1 is the first account; a list without any line stands for all.
    void SetLineId(const std::string& strLines);
    bool IsValidLineId(int iLineID) const;

    std::string m_strPattern; ///< a regular expression; for the area code, the code
    std::string m_strReplacement;

private:
    std::vector<int> m_vecLineIDs;
};

/// The rules that rewrite or judge a number before it is called.
///
/// In a rule file "x" stands for one character, "." for any run of characters and "*" for itself; the rest is a
/// regular expression, which must match the whole number. The first matching rule wins. GUI thread only.
class CDialRuleController
{
public:
    static CDialRuleController* GetControllerInstance();

    /// Reads one kind, or all, anew. A missing file is created empty; one that cannot be read gives no rules and is
    /// left alone. Always true.
    bool LoadDialRule(DIAL_RULE eKind);
    void UnLoadDialRule(DIAL_RULE eKind);

    /// True when a rule matched. `strResult` gets the number in any case and may be `strNumber` itself.
    bool GetReplaceNumber(const std::string& strNumber, std::string& strResult, int iAccountID) const;
    /// True when the area code was put in front.
    bool GetAreaCodeNumber(const std::string& strNumber, std::string& strResult, int iAccountID) const;
    bool IsDialNowNumber(const std::string& strNumber, int iAccountID) const;
    bool IsBlockOutNumber(const std::string& strNumber, int iAccountID) const;

private:
    struct AreaCode
    {
        CRuleData rule;
        int iMinLength = 0;
        int iMaxLength = 0;
    };

    void LoadAreaCode();

    std::vector<CRuleData> m_vecReplaceRules;
    std::vector<CRuleData> m_vecDialNowRules;
    std::vector<CRuleData> m_vecBlockOutRules;
    AreaCode m_tAreaCode;
};
