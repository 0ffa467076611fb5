#include <misc/Unicode.h>

#include <cerrno>
#include <cstdint>

#include <iconv.h>

namespace
{

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kSurrogateBits = 10;

constexpr uint8_t kTrailMark = 0x80;
constexpr uint8_t kTrailPayload = 0x3F;
constexpr int kTrailBits = 6;

/// A UTF-8 sequence; its index in the table is its number of trail bytes.
struct Sequence
{
    uint8_t leadMark;
    uint8_t leadPayload;
    char32_t first;
};
constexpr Sequence kSequences[] = {
    {0x00, 0x7F, 0}, {0xC0, 0x1F, 0x80}, {0xE0, 0x0F, 0x800}, {0xF0, 0x07, kFirstPaired}};
constexpr size_t kMostTrailBytes = std::size(kSequences) - 1;

bool IsTrail(char ch)
{
    return (static_cast<uint8_t>(ch) & ~kTrailPayload) == kTrailMark;
}

bool IsSurrogate(char32_t ch)
{
    return ch >= kHighSurrogates && ch < kSurrogatesEnd;
}

char32_t TakeUtf8(std::string_view& text)
{
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    for (size_t uTrails = 0; uTrails <= kMostTrailBytes; ++uTrails)
    {
        const Sequence& sequence = kSequences[uTrails];
        if ((lead & ~sequence.leadPayload) != sequence.leadMark)
            continue;

        char32_t ch = lead & sequence.leadPayload;
        for (size_t i = 0; i < uTrails; ++i, text.remove_prefix(1))
        {
            if (text.empty() || !IsTrail(text.front()))
                return kReplacement;
            ch = ch << kTrailBits | (static_cast<uint8_t>(text.front()) & kTrailPayload);
        }
        return ch < sequence.first || ch > kLastCodePoint || IsSurrogate(ch) ? kReplacement : ch;
    }
    return kReplacement;
}

char32_t TakeUtf16(std::u16string_view& text)
{
    const char32_t high = text.front();
    text.remove_prefix(1);
    if (!IsSurrogate(high))
        return high;
    if (high >= kLowSurrogates || text.empty() || !IsSurrogate(text.front()) || text.front() < kLowSurrogates)
        return kReplacement;

    const char32_t low = text.front();
    text.remove_prefix(1);
    return kFirstPaired + ((high - kHighSurrogates) << kSurrogateBits) + (low - kLowSurrogates);
}

void AppendUtf8(std::string& text, char32_t ch)
{
    size_t uTrails = kMostTrailBytes;
    while (ch < kSequences[uTrails].first)
        --uTrails;
    text += static_cast<char>(kSequences[uTrails].leadMark | ch >> (kTrailBits * uTrails));
    while (uTrails-- > 0)
        text += static_cast<char>(kTrailMark | (ch >> (kTrailBits * uTrails) & kTrailPayload));
}

void AppendUtf16(std::u16string& text, char32_t ch)
{
    if (ch < kFirstPaired)
    {
        text += static_cast<char16_t>(ch);
        return;
    }
    ch -= kFirstPaired;
    text += static_cast<char16_t>(kHighSurrogates + (ch >> kSurrogateBits));
    text += static_cast<char16_t>(kLowSurrogates + ch % (1U << kSurrogateBits));
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string result;
    while (!text.empty())
        AppendUtf16(result, TakeUtf8(text));
    return result;
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string result;
    while (!text.empty())
        AppendUtf8(result, TakeUtf16(text));
    return result;
}

std::string Gb2312ToUtf8(std::string_view text)
{
    std::string result;
    const iconv_t converter = iconv_open("UTF-8", "GB2312");
    if (converter == reinterpret_cast<iconv_t>(-1))
    {
        for (const char ch : text)
            AppendUtf8(result, static_cast<uint8_t>(ch) < kTrailMark ? static_cast<char32_t>(ch) : kReplacement);
        return result;
    }

    // A character of two bytes becomes at most three, so twice the input is always room enough.
    constexpr size_t kRoomPerInputByte = 2;
    std::string buffer(text.size() * kRoomPerInputByte + 1, '\0');
    char* pIn = const_cast<char*>(text.data());
    size_t uInLeft = text.size();
    while (uInLeft > 0)
    {
        char* pOut = buffer.data();
        size_t uOutLeft = buffer.size();
        const bool bStopped = iconv(converter, &pIn, &uInLeft, &pOut, &uOutLeft) == static_cast<size_t>(-1);
        const int nError = bStopped ? errno : 0;
        result.append(buffer.data(), pOut);
        if (!bStopped)
            break;
        if (nError == E2BIG)
            continue;
        // A byte that starts no character here, or a character cut off at the end.
        AppendUtf8(result, kReplacement);
        ++pIn;
        --uInLeft;
    }
    iconv_close(converter);
    return result;
}

std::string_view Utf8Prefix(std::string_view text, size_t uMaxBytes)
{
    if (text.size() <= uMaxBytes)
        return text;
    size_t uEnd = uMaxBytes;
    while (uEnd > 0 && uMaxBytes - uEnd < kMostTrailBytes && IsTrail(text[uEnd]))
        --uEnd;
    return text.substr(0, uEnd);
}

std::string FilterUtf8(std::string_view text, bool (*pfnKeep)(char32_t ch))
{
    std::string result;
    result.reserve(text.size());
    while (!text.empty())
    {
        const char32_t ch = TakeUtf8(text);
        if (pfnKeep(ch))
            AppendUtf8(result, ch);
    }
    return result;
}
