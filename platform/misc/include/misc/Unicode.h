// UTF-8, UTF-16 and GB2312. Whatever is malformed converts to U+FFFD.
#pragma once

#include <string>
#include <string_view>

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
/// GB2312 in its usual two-byte form (EUC-CN), of which ASCII is a part. Any thread may call it.
std::string Gb2312ToUtf8(std::string_view text);

/// The longest beginning of at most `uMaxBytes` that splits no character.
std::string_view Utf8Prefix(std::string_view text, size_t uMaxBytes);

/// The characters for which `pfnKeep` answers true, in their order. Malformed UTF-8 is taken for U+FFFD.
std::string FilterUtf8(std::string_view text, bool (*pfnKeep)(char32_t ch));
