// How TinyXML's parser would take a text, judged without running it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The parser recurses once for each level of elements, so this many levels are the most that it is given.
inline constexpr int kMaxTinyXmlNesting = 256;

// An older phone's largest file is its contacts: 1,030 of them (the Blacklist's 30 included), each text as long as the
// phone lets it be (99 characters, up to three bytes each), come to some 800 KB, in about 1,100 nodes (elements, texts,
// comments and the like) and 5,200 to 7,200 attributes. Each node and attribute takes an object in the parser's tree,
// and an element may take several in the new file, however short they are written; so a file is bounded by its size,
// its nodes and its attributes, each four to five times what those contacts need, which leaves room for a file that
// holds more contacts than are kept. On a desktop the tool then peaks at some 40 MB, where those contacts take 13.
inline constexpr size_t kMaxTinyXmlBytes = 4 * 1024 * 1024;
inline constexpr int kMaxTinyXmlNodes = 5'000;
inline constexpr int kMaxTinyXmlAttributes = 30'000;

/// The parser looks through an element's attributes for each new one, which takes time that grows with the square of
/// their number. No older format has more than about seven to an element.
inline constexpr int kMaxTinyXmlElementAttributes = 64;

/// A text that crosses several bounds gets the first of them in this order.
enum class TinyXmlVerdict
{
    Sound,
    /// The parser would read past the end of the text, taking its last character for the start of a longer one.
    Overrun,
    /// One of its elements has more than kMaxTinyXmlElementAttributes attributes.
    CrowdedElement,
    /// It holds more than kMaxTinyXmlNodes nodes.
    TooManyNodes,
    /// It holds more than kMaxTinyXmlAttributes attributes.
    TooManyAttributes,
    /// Its elements nest more than kMaxTinyXmlNesting deep.
    TooDeep
};

/// The text as TinyXML's file loader hands it to its parser: up to the first zero byte, with every line break a line
/// feed.
std::string AsTinyXmlReadsIt(std::string_view raw);

/// Whether the parser can be given the text, which is as AsTinyXmlReadsIt() gives it. Its size is the caller's to
/// bound, by kMaxTinyXmlBytes.
TinyXmlVerdict JudgeTinyXmlText(std::string_view text);
