// How TinyXML's parser would take a text, judged without running it.
#pragma once

#include <string>
#include <string_view>

/// The parser recurses once for each level of elements, so this many levels are the most that it is given.
inline constexpr int kMaxTinyXmlNesting = 256;

enum class TinyXmlVerdict
{
    Sound,
    /// Its elements nest more than kMaxTinyXmlNesting deep.
    TooDeep,
    /// The parser would read past the end of the text, taking its last character for the start of a longer one.
    Overrun
};

/// The text as TinyXML's file loader hands it to its parser: up to the first zero byte, with every line break a line
/// feed.
std::string AsTinyXmlReadsIt(std::string_view raw);

/// Whether the parser can be given the text, which is as AsTinyXmlReadsIt() gives it.
TinyXmlVerdict JudgeTinyXmlText(std::string_view text);
