#include "URIProcesser.h"

#include "BrowserLog.h"
#include "PhoneServices.h"
#include "Words.h"
#include "XMLBrowserManager.h"

#include <audiopath/Voice.h>
#include <callcore/TalkLogic.h>
#include <padlock/KeyGuard.h>

namespace
{

constexpr size_t MAX_URI_LENGTH = 1024;

std::string_view SchemeOf(std::string_view uri)
{
    const size_t uColon = uri.find(':');
    return uColon != uri.npos ? uri.substr(0, uColon) : std::string_view();
}

std::string PayloadOf(std::string_view uri)
{
    uri.remove_prefix(uri.find(':') + 1);
    return std::string(uri.substr(0, uri.find_first_of(" \t\r\n\v\f")));
}

/// The phone has no player for a page's sound files.
void ProcessWave(const std::string&) {}

void RestartUnlessTalking(XB_TIP_TYPE eTip, const char* pszRequest, void (*pfnRestart)())
{
    if (talkLogic_SessionExist(false))
    {
        XB_INFO("Ignore %s request on talking !\n", pszRequest);
        return;
    }
    Browser().ShowMessageBox(eTip, XB_TIP_UNTIL_REMOVED);
    pfnRestart();
}

constexpr Word<void (*)()> PHONE_COMMANDS[] = {
    {"Reset", [] { RestartUnlessTalking(XB_TIP_RESET, "reset", commonAPI_ResetFactory); }},
    {"Reboot", [] { RestartUnlessTalking(XB_TIP_REBOOT, "reboot", xmlBrowser_Reboot); }},
    {"Lock", [] { keyGuard_Lock(true); }},
    {"Unlock", [] { keyGuard_Lock(false); }},
    {"ClearCallersList", xmlBrowser_RemoveAllHistory},
    {"ClearRedialList", xmlBrowser_RemoveDailHistory},
    {"ClearDirectory", xmlBrowser_ClearDirectory},
};

} // namespace

CURIProcesser* GetURIProcesserInstance()
{
    static CURIProcesser s_processer;
    return &s_processer;
}

void CURIProcesser::ProcessURI(std::string strUri) const
{
    if (strUri.size() > MAX_URI_LENGTH)
        return;

    if (SchemeOf(strUri) == "http" || SchemeOf(strUri) == "https")
        Browser().Enter(strUri.c_str(), false);
    else if (const Handler pfnHandler = FindCommandHandler(strUri))
        pfnHandler(PayloadOf(strUri));
}

bool CURIProcesser::IsCommandURI(std::string_view uri)
{
    return FindCommandHandler(uri) != nullptr;
}

CURIProcesser::Handler CURIProcesser::FindCommandHandler(std::string_view uri)
{
    static constexpr Word<Handler> SCHEMES[] = {
        {"Dial", ProcessDial},       {"Led", ProcessLed},       {"Key", ProcessKey},
        {"Command", ProcessCommand}, {"Wav.Play", ProcessWave}, {"Wav.Stop", ProcessWave},
    };
    return FindWord(SCHEMES, SchemeOf(uri)).value_or(nullptr);
}

void CURIProcesser::ProcessDial(const std::string& strNumber)
{
    if (strNumber.empty())
        return;

    voice_StopRingInMenu();
    talkLogic_CallOut(strNumber, "", DEFAULT_ACCOUNT_ID, nullptr);
}

void CURIProcesser::ProcessCommand(const std::string& strCommand)
{
    XB_INFO("[XB_Logic] CURIProcesser::ProcessCommand = %s\n", strCommand.c_str());
    if (const auto command = FindWord(PHONE_COMMANDS, strCommand))
        (*command)();
}
