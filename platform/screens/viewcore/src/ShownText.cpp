/*
 * Tests text character by character with IsShown, through FilterUtf8, to leave out control
 * characters and the marks that change the direction of the text around them.
 */
#include <viewcore/ShownText.h>

#include <misc/Unicode.h>

namespace
{

constexpr char32_t kLastC0Control = 0x1F;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastC1Control = 0x9F;
constexpr char32_t kFirstEmbedding = 0x202A; ///< to U+202E: embeddings, their end and overrides
constexpr char32_t kLastOverride = 0x202E;
constexpr char32_t kFirstIsolate = 0x2066; ///< to U+2069: isolates and their end
constexpr char32_t kLastIsolate = 0x2069;

bool IsShown(char32_t ch)
{
    // Tab (0x09) and line feed (0x0A) count as controls too; the space (0x20) is the first
    // character that passes.
    const bool bControl = ch <= kLastC0Control || (ch >= kDelete && ch <= kLastC1Control);
    const bool bDirection =
        (ch >= kFirstEmbedding && ch <= kLastOverride) || (ch >= kFirstIsolate && ch <= kLastIsolate);
    return !bControl && !bDirection;
}

} // namespace

std::string ShownText(std::string_view text)
{
    return FilterUtf8(text, IsShown);
}
