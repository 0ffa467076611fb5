// The fixed-size text fields of records.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

/// Fills the field with the text and then zeros, always at least one. A text too long is cut between two UTF-8
/// characters, and the result is false.
bool CopyToField(char* pField, size_t uFieldSize, std::string_view text);

template <size_t N>
bool CopyToField(char (&field)[N], std::string_view text)
{
    return CopyToField(field, N, text);
}

/// The text in a field whose writer may not have terminated it.
template <size_t N>
std::string_view FieldText(const char (&field)[N])
{
    return {field, strnlen(field, N)};
}
