#include <presence/PresenceUtils.h>

#include <kva/DeviceFiles.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned kGroupBytes = 3;
constexpr unsigned kGroupDigits = 4;
constexpr unsigned kDigitBits = 6;
constexpr unsigned kByteBits = 8;

std::string_view WithoutFill(std::string_view text)
{
    for (int nFill = 0; nFill < 2 && text.ends_with('='); ++nFill)
        text.remove_suffix(1);
    return text;
}

} // namespace

unsigned base64_encoded_len(unsigned uSize)
{
    return (uSize + kGroupBytes - 1) / kGroupBytes * kGroupDigits;
}

int base64_encode(const unsigned char* pData, unsigned uSize, char* pszOut)
{
    const unsigned uLength = base64_encoded_len(uSize);
    if (pszOut == nullptr)
        return static_cast<int>(uLength);

    for (unsigned uFirst = 0; uFirst < uSize; uFirst += kGroupBytes)
    {
        const unsigned uBytes = std::min(kGroupBytes, uSize - uFirst);
        uint32_t uGroup = 0;
        for (unsigned i = 0; i < kGroupBytes; ++i)
            uGroup = uGroup << kByteBits | (i < uBytes ? pData[uFirst + i] : 0);
        for (unsigned i = 0; i < kGroupDigits; ++i)
            *pszOut++ =
                i <= uBytes ? kAlphabet[(uGroup >> kDigitBits * (kGroupDigits - 1 - i)) % kAlphabet.size()] : '=';
    }
    *pszOut = '\0';
    return static_cast<int>(uLength);
}

int base64_decoded_len(const char* pText, unsigned uLength)
{
    const std::string_view digits = WithoutFill({pText, uLength});
    if (uLength < kGroupDigits || digits.find('=') != digits.npos || kAlphabet.find(digits.back()) == kAlphabet.npos)
        return 0;
    return static_cast<int>(uLength / kGroupDigits * kGroupBytes - (uLength - digits.size()));
}

int base64_decode(const char* pText, unsigned uLength, unsigned char* pOut)
{
    const std::string_view digits = WithoutFill({pText, uLength});
    if (uLength % kGroupDigits != 0 || digits.find_first_not_of(kAlphabet) != digits.npos)
        return -1;

    if (pOut != nullptr)
    {
        uint32_t uBits = 0;
        unsigned uBitCount = 0;
        for (const char digit : digits)
        {
            uBits = uBits << kDigitBits | static_cast<uint32_t>(kAlphabet.find(digit));
            uBitCount += kDigitBits;
            if (uBitCount >= kByteBits)
            {
                uBitCount -= kByteBits;
                *pOut++ = static_cast<unsigned char>(uBits >> uBitCount);
            }
        }
        *pOut = 0;
    }
    return base64_decoded_len(pText, uLength);
}

int remove_newline(char* pBuffer, unsigned uLength)
{
    return static_cast<int>(std::remove(pBuffer, pBuffer + uLength, '\n') - pBuffer);
}

int file_write(const char* pszPath, const char* pData, unsigned uSize)
{
    if (DeviceFiles::Replace(pszPath, {pData, uSize}))
        return static_cast<int>(uSize);
    std::perror(pszPath);
    return 0;
}

int file_read(const char* pszPath, char** ppBuffer, unsigned* pSize)
{
    const std::optional<std::string> content = DeviceFiles::Read(pszPath);
    *pSize = 0;
    *ppBuffer = content ? static_cast<char*>(std::malloc(content->size() + 1)) : nullptr;
    if (*ppBuffer == nullptr)
        return -1;

    std::memcpy(*ppBuffer, content->c_str(), content->size() + 1);
    *pSize = static_cast<unsigned>(content->size());
    return static_cast<int>(*pSize);
}

std::string GetSubString(const std::string& strText, const std::string& strBegin, const std::string& strEnd)
{
    const size_t uMarker = strText.find(strBegin);
    const size_t uEnd = strEnd.empty() ? strText.size() : strText.find(strEnd);
    if (uMarker == std::string::npos || uEnd == std::string::npos)
        return {};

    const size_t uStart = uMarker + strBegin.size();
    return uEnd < uStart ? "" : strText.substr(uStart, uEnd - uStart);
}
