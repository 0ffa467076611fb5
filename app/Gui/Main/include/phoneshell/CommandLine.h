#pragma once

#include <logsink/LogOptions.h>

/// What phoneapp's command line asks for. Qt takes its own options, such as "-platform offscreen", from the same words,
/// and words that nobody knows are left alone. The pointers point into `argv`.
struct PhoneCommandLine
{
    run_cmd_options log;          ///< LOG_LEVEL_OPTION and LOG_FILE_OPTION
    bool bControlChannel = false; ///< CONTROL_CHANNEL_OPTION
    bool bHelp = false;           ///< HELP_OPTION
};

inline constexpr char HELP_OPTION[] = "--help";

/// The one reading of the command line. The value of a log option is never taken for an option of its own.
PhoneCommandLine ReadPhoneCommandLine(int argc, char** argv);

/// What HELP_OPTION prints: the options that ReadPhoneCommandLine() knows, one to a line.
const char* PhoneCommandLineHelp();
