#include <logsink/LogOptions.h>

#include "LogFile.h"

#include <logsink/Log.h>

#include <algorithm>
#include <string_view>

namespace
{

struct LogOption
{
    std::string_view name;
    const char* run_cmd_options::*pValue;
};

constexpr LogOption LOG_OPTIONS[] = {
    {LOG_LEVEL_OPTION, &run_cmd_options::pszSpecification},
    {LOG_FILE_OPTION, &run_cmd_options::pszLogFile},
};

bool Complain(const char* pszProblem, const char* pszValue)
{
    app_log(LOG_MODULE_PLATFORM, APP_LOG_ERROR, "%s \"%s\"", pszProblem, pszValue);
    return false;
}

} // namespace

void run_cmd_parse(run_cmd_options* pOptions, int argc, char** argv, int /*nFlags*/)
{
    *pOptions = {};
    for (int i = 1; i < argc; ++i)
        i += std::max(run_cmd_take_option(pOptions, argc, argv, i), 1) - 1;
}

int run_cmd_take_option(run_cmd_options* pOptions, int argc, char** argv, int nIndex)
{
    const std::string_view word = argv[nIndex];
    for (const LogOption& option : LOG_OPTIONS)
    {
        int nWords = 1;
        const char* pszValue = nullptr;
        if (word == option.name && nIndex + 1 < argc)
            pszValue = argv[nIndex + nWords++];
        else if (word.starts_with(option.name) && word.substr(option.name.size()).starts_with('='))
            pszValue = argv[nIndex] + option.name.size() + 1;
        else if (word != option.name)
            continue;

        if (pszValue != nullptr)
            pOptions->*option.pValue = pszValue;
        pOptions->bLevelGiven = pOptions->pszSpecification != nullptr;
        return nWords;
    }
    return 0;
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
