#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The stored form of secrets: a marker and, in base 64, the nonce, the AES-256-GCM cipher text and its tag. The key is
/// random, belongs to this one phone, and is made at the first encryption. Safe on any thread.
namespace PasswordCipher
{

inline constexpr char kDeviceKeyFile[] = "/config/keys/device.key";

/// True when the text carries the marker. It may still fail to decrypt.
bool LooksEncrypted(std::string_view text);

/// A different text each time. Nothing when the key can be neither read nor made.
std::optional<std::string> Encrypt(std::string_view plain);

/// Nothing when the text is damaged or was encrypted by another phone.
std::optional<std::string> Decrypt(std::string_view stored);

} // namespace PasswordCipher

inline constexpr size_t PW_DATA_BUFFER_SIZE = 160;
using PasswordBuffer = char[PW_DATA_BUFFER_SIZE];

/// The cipher for terminated texts in fixed buffers. 0 is success. A result that does not fit is a failure, and a
/// failure leaves the output empty.
int pw_data_encrypt(const PasswordBuffer& input, PasswordBuffer& output);
int pw_data_decrypt(const PasswordBuffer& input, PasswordBuffer& output);
