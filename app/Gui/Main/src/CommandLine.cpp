#include <phoneshell/CommandLine.h>

#include <protocol/ScreenControlMessages.h>

#include <string>
#include <string_view>

namespace
{

struct Option
{
    const char* pszName;
    const char* pszValue; ///< Null for an option that takes none.
    const char* pszMeaning;
    bool PhoneCommandLine::*pFlag;
};

constexpr Option OPTIONS[] = {
    {LOG_LEVEL_OPTION, "LEVELS", "log at this level, 0 to 7, or by module as in \"ANY =3, 22=7\"", nullptr},
    {LOG_FILE_OPTION, "FILE", "append the log to this file of the host, in place of standard error", nullptr},
    {CONTROL_CHANNEL_OPTION, nullptr, "take phonectl's keys and its requests for the screen; never on a phone",
     &PhoneCommandLine::bControlChannel},
    {HELP_OPTION, nullptr, "print this and start nothing", &PhoneCommandLine::bHelp},
};

/// Where the meanings of the options start.
constexpr size_t HELP_COLUMN = 22;

std::string HelpText()
{
    std::string strUsage = "usage: phoneapp";
    std::string strLines;
    for (const Option& option : OPTIONS)
    {
        std::string strForm = option.pszName;
        if (option.pszValue != nullptr)
            strForm.append(" ").append(option.pszValue);
        strUsage += " [" + strForm + "]";
        strLines += "  " + strForm;
        strLines.append(HELP_COLUMN > strForm.size() + 2 ? HELP_COLUMN - strForm.size() - 2 : 1, ' ');
        strLines += option.pszMeaning + std::string("\n");
    }
    return strUsage + " [Qt's options]\n" +
           "Shows the phone's screens. Its files are under the folder that PHONE_ROOT names, or under / when it is\n"
           "unset, and must hold a phone's image, as the root of ./run does. A value may also follow its option\n"
           "after '='.\n" +
           strLines;
}

} // namespace

PhoneCommandLine ReadPhoneCommandLine(int argc, char** argv)
{
    PhoneCommandLine commandLine;
    for (int i = 1; i < argc; ++i)
    {
        const int nLogWords = run_cmd_take_option(&commandLine.log, argc, argv, i);
        if (nLogWords > 0)
        {
            i += nLogWords - 1;
            continue;
        }
        for (const Option& option : OPTIONS)
        {
            if (option.pFlag != nullptr && std::string_view(argv[i]) == option.pszName)
                commandLine.*option.pFlag = true;
        }
    }
    return commandLine;
}

const char* PhoneCommandLineHelp()
{
    static const std::string s_strHelp = HelpText();
    return s_strHelp.c_str();
}
