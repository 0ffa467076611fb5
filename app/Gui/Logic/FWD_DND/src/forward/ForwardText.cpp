#include <diversion/ForwardText.h>

#include "Accounts.h"
#include "DiversionLog.h"

#include <diversion/ForwardElement.h>

#include <misc/Numbers.h>

namespace
{

constexpr std::pair<ForwardType, const char*> REPORT_SECTIONS[] = {
    {FWD_ALWAYS, "[Forward_always]\n"},
    {FWD_BUSY, "[Forward_busy]\n"},
    {FWD_NO_ANSWER, "[Forward_noanswer]\n"},
};

int AccountOfCommand(std::string_view command)
{
    constexpr std::string_view field = "account=";
    const size_t nField = command.find(field);
    if (nField == std::string_view::npos)
        return INVALID_ACCOUNT_ID;
    return LeadingNumber(command.substr(nField + field.size()), INVALID_ACCOUNT_ID);
}

} // namespace

bool fwd_GetFwdInfo(chString& strText, int nAccountId)
{
    if (!CheckAccountId(nAccountId))
        return false;

    std::string strReport;
    for (const auto& [eKind, pszHeading] : REPORT_SECTIONS)
    {
        const FWDElem& element = *fwd_GetFWDElemData(nAccountId, eKind);
        strReport += pszHeading;
        if (eKind == FWD_NO_ANSWER)
            strReport += "Ringtimes=" + std::to_string(element.RingSeconds()) + "\n";
        strReport += element.m_bOn ? "State=On\n" : "State=Off\n";
        strReport += "Target=" + element.m_strTarget + "\n";
    }
    strText += strReport.c_str();
    return true;
}

bool fwd_SetPhoneCfg(const char* pszCommand)
{
    if (!CheckPointer(pszCommand))
        return false;

    DIVERSION_LOG("FWD: PHONE_MSG_SETPHONE_CFG [%s]\n", pszCommand);
    if (!std::string_view(pszCommand).starts_with("forward=set&"))
    {
        DIVERSION_LOG("FWD: Unknow Set type!need prefix:forward=set\n");
        return false;
    }
    const int nAccountId = AccountOfCommand(pszCommand);
    if (fwd_IsCustomMode() && (nAccountId < 0 || nAccountId >= USER_ACCOUNT_COUNT))
    {
        DIVERSION_LOG("SetPhoneCfg Account info error!\n");
        return false;
    }
    return true;
}
