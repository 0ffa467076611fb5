#include <sundry/CommonUnits.h>

#include <passfile/FilePassword.h>
#include <prefs/SettingApi.h>

#include <crypt.h>

#include <memory>
#include <random>
#include <string_view>

namespace
{

// Traditional crypt reads this much of a key and of a salt, and gives a piece that begins with the salt.
constexpr size_t KEY_LENGTH = 8;
constexpr size_t SALT_LENGTH = 2;
constexpr size_t PIECE_LENGTH = 13;

char RandomSaltCharacter()
{
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789./";
    return ALPHABET[std::random_device{}() % ALPHABET.size()];
}

/// Makes the salt as long as the result will be. Pieces that it does not reach share the salt of the first.
std::string ExtendSalt(std::string strSalt, size_t nPieces)
{
    while (strSalt.size() < nPieces * PIECE_LENGTH)
    {
        if (!strSalt.empty() && strSalt.size() % PIECE_LENGTH == 0)
            strSalt += strSalt.substr(0, SALT_LENGTH);
        else
            strSalt += RandomSaltCharacter();
    }
    return strSalt;
}

} // namespace

std::string CommonUnits_EncryptedText(const char* pText, const char* pSalt)
{
    const std::string strText = pText != nullptr ? pText : "";
    const size_t nPieces = strText.empty() ? 1 : (strText.size() - 1) / KEY_LENGTH + 1;
    const std::string strSalt = ExtendSalt(pSalt != nullptr ? pSalt : "", nPieces);

    const auto pScratch = std::make_unique<crypt_data>();
    std::string strEncoded;
    for (size_t i = 0; i < nPieces; ++i)
    {
        // Two characters of salt cannot select one of the newer methods, whose results stored values would not match.
        const char* pszPiece = crypt_r(strText.substr(i * KEY_LENGTH, KEY_LENGTH).c_str(),
                                       strSalt.substr(i * PIECE_LENGTH, SALT_LENGTH).c_str(), pScratch.get());
        if (pszPiece == nullptr || pszPiece[0] == '*')
            return {};
        strEncoded += pszPiece;
    }
    return strEncoded;
}

bool CommonUnits_IsPasswordMatched(const std::string& strUser, const std::string& strPassword)
{
    return filePassword(WEB_PASSWORD_FILE)
        .IsRightUserPassword(Setting_GetUserDisplayName(strUser).c_str(), strPassword.c_str());
}
