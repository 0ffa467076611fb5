#pragma once

#include <map>
#include <string>

namespace NS_AU
{

enum CommandKind : int
{
    COMMAND_NONE = 0,
    COMMAND_KEY = 1,
    COMMAND_DIGIT = 2, ///< A key that may be run together with others, as in "1002#".
    COMMAND_OPERATION = 3,
};

enum OperationCode : int
{
    OPERATION_REBOOT = 1,
    OPERATION_PROVISION = 2,
    OPERATION_DND_ON = 3,
    OPERATION_DND_OFF = 4,
    OPERATION_ATTENDED_TRANSFER = 6,
    OPERATION_BLIND_TRANSFER = 7,
    OPERATION_REDIAL = 8,
    OPERATION_FIRST_LINE_KEY = 9,
    OPERATION_LAST_LINE_KEY = 35,
    OPERATION_END_CALL = 37,
    OPERATION_FACTORY_RESET = 38,
    OPERATION_MENU = 39,
    OPERATION_CONTACT = 40,
    OPERATION_RECORD = 41,
    OPERATION_CONTROLLER_ADDRESS = 42,
};

/// The OK key as a digit. It ends a run of digits.
inline constexpr char OK_DIGIT[] = "~";

struct CommandData
{
    bool Is(OperationCode eOperation) const { return eKind == COMMAND_OPERATION && nCode == eOperation; }

    CommandKind eKind = COMMAND_NONE;
    int nCode = 0; ///< A phone key, or an OperationCode.
};

/// By name. Case counts, so each accepted spelling has a row.
using CommandTable = std::map<std::string, CommandData>;

CommandTable MakeCommandTable();

} // namespace NS_AU
