#include "CommandTable.h"

#include <protocol/PhoneKeys.h>

namespace NS_AU
{
namespace
{

struct NamedCode
{
    const char* pszName;
    int nCode;
};

constexpr NamedCode KEY_COMMANDS[] = {
    {"OK", PHONE_KEY_OK},
    {"ENTER", PHONE_KEY_OK},
    {"ANSWER", PHONE_KEY_ANSWER},
    {"ASW", PHONE_KEY_ANSWER},
    {"Asw", PHONE_KEY_ANSWER},
    {"SPEAKER", PHONE_KEY_HANDFREE},
    {"F_TRANSFER", PHONE_KEY_TRANSFER},
    {"MUTE", PHONE_KEY_MUTE},
    {"HOLD", PHONE_KEY_HOLD},
    {"F_HOLD", PHONE_KEY_HOLD},
    {"CANCEL", PHONE_KEY_CANCEL},
    {"Cancel", PHONE_KEY_CANCEL},
    {"x", PHONE_KEY_CANCEL},
    {"X", PHONE_KEY_CANCEL},
    {"F_CONFERENCE", PHONE_KEY_CONFERENCE},
    {"F1", PHONE_KEY_SOFT1},
    {"F2", PHONE_KEY_SOFT2},
    {"F3", PHONE_KEY_SOFT3},
    {"F4", PHONE_KEY_SOFT4},
    {"MSG", PHONE_KEY_MESSAGE},
    {"UP", PHONE_KEY_UP},
    {"LEFT", PHONE_KEY_LEFT},
    {"DOWN", PHONE_KEY_DOWN},
    {"RIGHT", PHONE_KEY_RIGHT},
    {"VOLUME_UP", PHONE_KEY_VOLUME_UP},
    {"VOLUME_DOWN", PHONE_KEY_VOLUME_DOWN},
    {"HEADSET", PHONE_KEY_HEADSET},
    {"OFFHOOK", PHONE_KEY_OFF_HOOK},
    {"ONHOOK", PHONE_KEY_ON_HOOK},
};

constexpr NamedCode SIGN_COMMANDS[] = {
    {OK_DIGIT, PHONE_KEY_OK},
    {"*", PHONE_KEY_STAR},
    {"#", PHONE_KEY_POUND},
    {"POUND", PHONE_KEY_POUND},
};

constexpr NamedCode OPERATION_COMMANDS[] = {
    {"Reboot", OPERATION_REBOOT},
    {"AutoP", OPERATION_PROVISION},
    {"DNDOn", OPERATION_DND_ON},
    {"DNDOff", OPERATION_DND_OFF},
    {"ATrans", OPERATION_ATTENDED_TRANSFER},
    {"BTrans", OPERATION_BLIND_TRANSFER},
    {"RD", OPERATION_REDIAL},
    {"CALLEND", OPERATION_END_CALL},
    {"CallEnd", OPERATION_END_CALL},
    {"Reset", OPERATION_FACTORY_RESET},
    {"MENU", OPERATION_MENU},
    {"CONTACT", OPERATION_CONTACT},
    {"REC", OPERATION_RECORD},
    {"IP", OPERATION_CONTROLLER_ADDRESS},
};

} // namespace

CommandTable MakeCommandTable()
{
    CommandTable table;
    for (const auto& [pszName, nCode] : KEY_COMMANDS)
        table[pszName] = {COMMAND_KEY, nCode};

    for (const auto& [pszName, nCode] : SIGN_COMMANDS)
        table[pszName] = {COMMAND_DIGIT, nCode};
    for (int nKey = PHONE_KEY_0; nKey <= PHONE_KEY_9; ++nKey)
        table[std::to_string(nKey - PHONE_KEY_0)] = {COMMAND_DIGIT, nKey};

    for (const auto& [pszName, nCode] : OPERATION_COMMANDS)
        table[pszName] = {COMMAND_OPERATION, nCode};
    for (int nCode = OPERATION_FIRST_LINE_KEY; nCode <= OPERATION_LAST_LINE_KEY; ++nCode)
        table['L' + std::to_string(nCode - OPERATION_FIRST_LINE_KEY + 1)] = {COMMAND_OPERATION, nCode};
    return table;
}

} // namespace NS_AU
