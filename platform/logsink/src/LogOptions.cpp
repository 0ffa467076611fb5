#include <logsink/LogOptions.h>

#include "LogFile.h"

#include <logsink/Log.h>

#include <string_view>

namespace
{

/// The value of the last occurrence, or null.
const char* FindOption(std::string_view name, int argc, char** argv)
{
    const char* pszValue = nullptr;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];
        if (argument == name && i + 1 < argc)
            pszValue = argv[++i];
        else if (argument.starts_with(name) && argument.substr(name.size()).starts_with('='))
            pszValue = argv[i] + name.size() + 1;
    }
    return pszValue;
}

bool Complain(const char* pszProblem, const char* pszValue)
{
    app_log(LOG_MODULE_PLATFORM, APP_LOG_ERROR, "%s \"%s\"", pszProblem, pszValue);
    return false;
}

} // namespace

void run_cmd_parse(run_cmd_options* pOptions, int argc, char** argv, int /*nFlags*/)
{
    pOptions->pszSpecification = FindOption(LOG_LEVEL_OPTION, argc, argv);
    pOptions->bLevelGiven = pOptions->pszSpecification != nullptr;
    pOptions->pszLogFile = FindOption(LOG_FILE_OPTION, argc, argv);
}

bool run_cmd_log_apply(const run_cmd_options* pOptions)
{
    bool bApplied = true;
    if (pOptions->pszLogFile != nullptr && !RedirectLogToFile(pOptions->pszLogFile))
        bApplied = Complain("cannot open the log file", pOptions->pszLogFile);
    if (pOptions->pszSpecification != nullptr && !app_log_set_levels(pOptions->pszSpecification))
        bApplied = Complain("malformed log levels", pOptions->pszSpecification);
    return bApplied;
}
