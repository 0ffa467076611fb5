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
/// also in the form `--option=value`, and leaves the rest alone. The record points into `argv`. No flags are defined.
void run_cmd_parse(run_cmd_options* pOptions, int argc, char** argv, int nFlags);

/// Applies what the record holds. What cannot be applied is logged and makes the result false.
bool run_cmd_log_apply(const run_cmd_options* pOptions);
