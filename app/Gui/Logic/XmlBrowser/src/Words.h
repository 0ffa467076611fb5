#pragma once

// Reading the fixed words and numbered names that pages use. Case always matters.

#include <optional>
#include <string_view>

template <class Value>
struct Word
{
    std::string_view text;
    Value value;
};

template <class Value, size_t N>
std::optional<Value> FindWord(const Word<Value> (&words)[N], std::string_view text)
{
    for (const Word<Value>& word : words)
    {
        if (word.text == text)
            return word.value;
    }
    return std::nullopt;
}

/// Takes the prefix and the decimal number behind it off the front of the text: "LINE12=on" leaves "=on".
/// Nothing, and the text stays whole, unless both are there.
std::optional<int> TakeNumberAfter(std::string_view prefix, std::string_view& text);

/// The same for a caller that does not care what follows.
inline std::optional<int> NumberAfter(std::string_view prefix, std::string_view text)
{
    return TakeNumberAfter(prefix, text);
}
