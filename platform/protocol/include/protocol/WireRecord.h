#pragma once

// The checked way to read a record that another process has sent.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <type_traits>

/// Makes sure that each of these fixed-size text fields ends within its bounds.
template <size_t... N>
constexpr void TerminateFields(char (&... fields)[N])
{
    ((fields[N - 1] = '\0'), ...);
}

/// A copy of the record in those bytes with every text terminated, or nothing when there are fewer than `nMinSize`.
/// What a short record lacks reads as zero. A record with texts says where they end in its `Terminate()`.
template <typename Record>
std::optional<Record> ReadWireRecord(const void* pData, size_t nSize, size_t nMinSize = sizeof(Record))
{
    static_assert(std::is_trivially_copyable_v<Record>);
    if (pData == nullptr || nSize < nMinSize)
        return std::nullopt;

    Record record{};
    std::memcpy(static_cast<void*>(&record), pData, std::min(nSize, sizeof(Record)));
    if constexpr (requires { record.Terminate(); })
        record.Terminate();
    return record;
}

/// The same for the extra bytes of a message.
template <typename Record, typename Message>
std::optional<Record> ReadExtraRecord(const Message& msg, size_t nMinSize = sizeof(Record))
{
    return ReadWireRecord<Record>(msg.GetExtraData(), static_cast<size_t>(msg.GetExtraSize()), nMinSize);
}
