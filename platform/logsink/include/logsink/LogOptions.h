// The log options of a program's command line.
#pragma once

inline constexpr char LOG_LEVEL_OPTION[] = "--log-level";
inline constexpr char LOG_FILE_OPTION[] = "--log-file";

struct run_cmd_options
{
    bool bLevelGiven = false;               ///< The command line set a level.
    const char* pszLogFile = nullptr;       ///< A file of the host to append to, in place of standard error.
    const char* pszSpecification = nullptr; ///< As for `app_log_set_levels`. Not owned.
};

/// Picks `--log-level SPECIFICATION` (or just a level: `--log-level 7`) and `--log-file FILE` out of the command line,
/// also in the form `--option=value`, and leaves the rest alone. The word after a log option is its value, whatever it
/// says, and of several values given to one option the last counts. An option that ends the command line has no value
/// and changes nothing, so a value given to it before stays. The record is cleared first and points into `argv`. No
/// flags are defined.
void run_cmd_parse(run_cmd_options* pOptions, int argc, char** argv, int nFlags);

/// The same for the one word `argv[nIndex]`, for a program that reads its own options from the same command line and
/// must step over the value of a log option: answers with how many words the log option took (2 with its value, 1 in
/// the `=` form or when nothing follows it), or 0 when the word is no log option.
int run_cmd_take_option(run_cmd_options* pOptions, int argc, char** argv, int nIndex);

/// Applies what the record holds. What cannot be applied is logged and makes the result false.
bool run_cmd_log_apply(const run_cmd_options* pOptions);
