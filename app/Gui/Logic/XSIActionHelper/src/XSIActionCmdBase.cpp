#include <hostedrequests/XSIActionCmdBase.h>

void CXSIActionCmdBase::GetFailCodeString(std::string& strText, NS_TA::TaskActionErrorType eError)
{
    static constexpr std::pair<int, const char*> STATUS_TEXTS[] = {
        {400, "Bad Request"}, {401, "auth error"}, {403, "Forbidden"}, {408, "Time out"}, {500, "server error"},
    };

    strText = "Unknown";
    for (const auto& [nStatus, pszText] : STATUS_TEXTS)
    {
        if (nStatus == eError)
            strText = pszText;
    }
}
