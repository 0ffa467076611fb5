#include <paramdb/PasswordCipher.h>

#include <kva/DeviceFiles.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace PasswordCipher
{
namespace
{

constexpr std::string_view kMarker = "$e1$";
constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

enum Direction
{
    kDecrypt = 0,
    kEncrypt = 1
};

uint8_t* Bytes(std::string& text)
{
    return reinterpret_cast<uint8_t*>(text.data());
}

const uint8_t* Bytes(std::string_view text)
{
    return reinterpret_cast<const uint8_t*>(text.data());
}

std::optional<std::string> RandomBytes(size_t nCount)
{
    std::string bytes(nCount, '\0');
    return RAND_bytes(Bytes(bytes), static_cast<int>(nCount)) == 1 ? std::optional(bytes) : std::nullopt;
}

std::optional<std::string> ReadKey()
{
    auto key = DeviceFiles::Read(kDeviceKeyFile);
    return key && key->size() == kKeySize ? key : std::nullopt;
}

std::optional<std::string> ReadOrMakeKey()
{
    if (auto key = ReadKey())
        return key;

    // Another process may win the race: whichever key reached the file is the phone's.
    DeviceFiles::MakeFolders(DeviceFiles::FolderOf(kDeviceKeyFile));
    if (const auto key = RandomBytes(kKeySize))
        DeviceFiles::CreateExclusive(kDeviceKeyFile, *key, DeviceFiles::Access::OwnerOnly);
    return ReadKey();
}

std::string ToBase64(std::string_view bytes)
{
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

/// Empty when the text is no base 64.
std::string FromBase64(std::string_view text)
{
    std::string bytes(text.size(), '\0');
    const int nPaddedSize = EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
    const int nPadding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    bytes.resize(nPaddedSize > nPadding ? nPaddedSize - nPadding : 0);
    return bytes;
}

/// Encrypting fills the tag; decrypting checks it.
std::optional<std::string> RunCipher(Direction direction, std::string_view key, std::string_view nonce,
                                     std::string_view input, std::string& tag)
{
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* pContext = owner.get();
    std::string output(input.size(), '\0');
    int nSize = 0;

    const bool bDone =
        pContext != nullptr &&
        EVP_CipherInit_ex(pContext, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), direction) == 1 &&
        EVP_CipherUpdate(pContext, Bytes(output), &nSize, Bytes(input), static_cast<int>(input.size())) == 1 &&
        (direction == kEncrypt || EVP_CIPHER_CTX_ctrl(pContext, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
        EVP_CipherFinal_ex(pContext, Bytes(output) + nSize, &nSize) == 1 &&
        (direction == kDecrypt || EVP_CIPHER_CTX_ctrl(pContext, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
    return bDone ? std::optional(output) : std::nullopt;
}

int ConvertBuffer(std::optional<std::string> (*convert)(std::string_view), const PasswordBuffer& input,
                  PasswordBuffer& output)
{
    const size_t nLength = strnlen(input, PW_DATA_BUFFER_SIZE);
    const auto result = nLength < PW_DATA_BUFFER_SIZE ? convert({input, nLength}) : std::nullopt;

    std::memset(output, 0, PW_DATA_BUFFER_SIZE);
    if (!result || result->size() >= PW_DATA_BUFFER_SIZE || result->find('\0') != std::string::npos)
        return -1;
    result->copy(output, result->size());
    return 0;
}

} // namespace

bool LooksEncrypted(std::string_view text)
{
    return text.starts_with(kMarker);
}

std::optional<std::string> Encrypt(std::string_view plain)
{
    const auto key = ReadOrMakeKey();
    const auto nonce = RandomBytes(kNonceSize);
    std::string tag(kTagSize, '\0');
    const auto cipherText = key && nonce ? RunCipher(kEncrypt, *key, *nonce, plain, tag) : std::nullopt;
    if (!cipherText)
        return std::nullopt;
    return std::string(kMarker) + ToBase64(*nonce + *cipherText + tag);
}

std::optional<std::string> Decrypt(std::string_view stored)
{
    if (!LooksEncrypted(stored))
        return std::nullopt;

    const auto key = ReadKey();
    const std::string bytes = FromBase64(stored.substr(kMarker.size()));
    if (!key || bytes.size() < kNonceSize + kTagSize)
        return std::nullopt;

    std::string tag = bytes.substr(bytes.size() - kTagSize);
    return RunCipher(kDecrypt, *key, bytes.substr(0, kNonceSize),
                     bytes.substr(kNonceSize, bytes.size() - kNonceSize - kTagSize), tag);
}

} // namespace PasswordCipher

int pw_data_encrypt(const PasswordBuffer& input, PasswordBuffer& output)
{
    return PasswordCipher::ConvertBuffer(PasswordCipher::Encrypt, input, output);
}

int pw_data_decrypt(const PasswordBuffer& input, PasswordBuffer& output)
{
    return PasswordCipher::ConvertBuffer(PasswordCipher::Decrypt, input, output);
}
