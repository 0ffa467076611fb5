#include "KeyNames.h"

#include <misc/Numbers.h>
#include <protocol/PhoneKeys.h>

#include <string_view>

namespace
{

constexpr std::string_view CHARACTER_KEYS = "0123456789*#";
constexpr std::string_view LINE_KEY_PREFIX = "line";

constexpr std::pair<std::string_view, int> NAMED_KEYS[] = {
    {"ok", PHONE_KEY_OK},
    {"cancel", PHONE_KEY_CANCEL},
    {"up", PHONE_KEY_UP},
    {"down", PHONE_KEY_DOWN},
    {"left", PHONE_KEY_LEFT},
    {"right", PHONE_KEY_RIGHT},
    {"soft1", PHONE_KEY_SOFT1},
    {"soft2", PHONE_KEY_SOFT2},
    {"soft3", PHONE_KEY_SOFT3},
    {"soft4", PHONE_KEY_SOFT4},
    {"offhook", PHONE_KEY_OFF_HOOK},
    {"onhook", PHONE_KEY_ON_HOOK},
    {"speaker", PHONE_KEY_HANDFREE},
    {"headset", PHONE_KEY_HEADSET},
    {"mute", PHONE_KEY_MUTE},
    {"hold", PHONE_KEY_HOLD},
    {"transfer", PHONE_KEY_TRANSFER},
    {"conference", PHONE_KEY_CONFERENCE},
    {"redial", PHONE_KEY_REDIAL},
    {"message", PHONE_KEY_MESSAGE},
    {"phonebook", PHONE_KEY_PHONEBOOK},
    {"camera", PHONE_KEY_CAMERA},
    {"delete", PHONE_KEY_DELETE},
    {"volumeup", PHONE_KEY_VOLUME_UP},
    {"volumedown", PHONE_KEY_VOLUME_DOWN},
};

} // namespace

std::optional<int> FindKeyCode(const std::string& strName)
{
    if (strName.size() == 1 && CHARACTER_KEYS.find(strName[0]) != std::string_view::npos)
        return strName[0];

    for (const auto& [name, nCode] : NAMED_KEYS)
    {
        if (name == strName)
            return nCode;
    }

    if (!strName.starts_with(LINE_KEY_PREFIX))
        return std::nullopt;
    const int nLine = ParseNumber(strName.substr(LINE_KEY_PREFIX.size())).value_or(0);
    return nLine >= 1 && nLine <= PHONE_LINE_KEY_COUNT ? std::optional(PHONE_KEY_LINE1 + nLine - 1) : std::nullopt;
}

std::string ListKeyNames()
{
    std::string strList = "0-9 * # line1-line" + std::to_string(PHONE_LINE_KEY_COUNT);
    for (const auto& key : NAMED_KEYS)
        strList.append(" ").append(key.first);
    return strList;
}
