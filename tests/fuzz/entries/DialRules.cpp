// The three dial-rule files and the numbers that they judge and rewrite.

#include "EntryPoint.h"

#include <callcore/DialRuleController.h>

namespace
{

constexpr const char* RULE_FILES[] = {"/config/data/DialPlan.xml", "/config/data/DialNow.xml",
                                      "/config/data/DialBlock.xml"};

/// The first line is the number, the rest goes into every rule file: its root element decides which one reads it.
void FeedDialRules(FuzzPhone& phone, const std::string& strInput)
{
    InputReader input(strInput);
    const std::string strNumber = input.Line();
    const std::string strRules = input.Rest();
    for (const char* pszPath : RULE_FILES)
        phone.Root().Write(pszPath, strRules);

    CDialRuleController* pRules = CDialRuleController::GetControllerInstance();
    pRules->LoadDialRule(DIAL_RULE_ALL);
    for (int iAccount = 0; iAccount < 2; ++iAccount)
    {
        std::string strResult;
        pRules->GetReplaceNumber(strNumber, strResult, iAccount);
        pRules->GetAreaCodeNumber(strNumber, strResult, iAccount);
        pRules->IsDialNowNumber(strNumber, iAccount);
        pRules->IsBlockOutNumber(strNumber, iAccount);
    }
    pRules->UnLoadDialRule(DIAL_RULE_ALL);
}

void SetAreaCode(FuzzPhone&)
{
    configParser_SetConfigString(cfg::AreaCode, "0571");
    configParser_SetConfigInt(cfg::AreaCodeMinLen, 1);
    configParser_SetConfigInt(cfg::AreaCodeMaxLen, 15);
}

const EntryPoints DIAL_RULE_ENTRIES = {{"dial_rules", FeedDialRules, SetAreaCode}};

} // namespace
