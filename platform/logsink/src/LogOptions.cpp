/*
 * Picks the log options out of a command line and applies them in a separate step. run_cmd_parse
 * walks the words with run_cmd_take_option, which tries each row of the option table and stores
 * the value through that row's member pointer. run_cmd_log_apply then acts on the record, whose
 * strings must still exist at that point.
 */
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

/// How many words the option takes at `nIndex`, 0 when the word is another, and its value there: null when nothing
/// follows it.
int MatchOption(std::string_view name, int argc, char** argv, int nIndex, const char** ppszValue)
{
    const std::string_view word = argv[nIndex];
    if (word == name)
    {
        *ppszValue = nIndex + 1 < argc ? argv[nIndex + 1] : nullptr;
        return *ppszValue != nullptr ? 2 : 1;
    }
    // "--log-level=7" gives "7", while "--log-levels" goes on without '=' and is no match.
    // "--log-level=" gives an empty value, not null, so it is stored.
    if (word.starts_with(name) && word.substr(name.size()).starts_with('='))
    {
        *ppszValue = argv[nIndex] + name.size() + 1;
        return 1;
    }
    return 0;
}

bool Complain(const char* pszProblem, const char* pszValue)
{
    app_log(LOG_MODULE_PLATFORM, APP_LOG_ERROR, "%s \"%s\"", pszProblem, pszValue);
    return false;
}

} // namespace

void run_cmd_parse(run_cmd_options* pOptions, int argc, char** argv, int /*nFlags*/)
{
    *pOptions = {};
    // A word that is no log option counts as one step; an option with a separate value adds one
    // more, so the value is never read as an option.
    for (int i = 1; i < argc; ++i)
        i += std::max(run_cmd_take_option(pOptions, argc, argv, i), 1) - 1;
}

int run_cmd_take_option(run_cmd_options* pOptions, int argc, char** argv, int nIndex)
{
    for (const LogOption& option : LOG_OPTIONS)
    {
        const char* pszValue = nullptr;
        const int nWords = MatchOption(option.name, argc, argv, nIndex, &pszValue);
        if (nWords == 0)
            continue;

        if (pszValue != nullptr)
            pOptions->*option.pValue = pszValue;
        // Taken from the record, so an option without a value does not clear the flag of an
        // earlier one.
        pOptions->bLevelGiven = pOptions->pszSpecification != nullptr;
        return nWords;
    }
    return 0;
}

bool run_cmd_log_apply(const run_cmd_options* pOptions)
{
    bool bApplied = true;
    // The file comes first, so a complaint about the levels already goes there. A failure here
    // does not keep the levels from being applied.
    if (pOptions->pszLogFile != nullptr && !RedirectLogToFile(pOptions->pszLogFile))
        bApplied = Complain("cannot open the log file", pOptions->pszLogFile);
    if (pOptions->pszSpecification != nullptr && !app_log_set_levels(pOptions->pszSpecification))
        bApplied = Complain("malformed log levels", pOptions->pszSpecification);
    return bApplied;
}
