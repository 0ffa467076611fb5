/*
 * Checks the small text helpers of the common units: password hashing, spelling on the phone's
 * keys, contact errors and the web password file. The first three need no runtime, while the file
 * tests use its private root directory.
 */
#include <passfile/FilePassword.h>
#include <sundry/CommonUnits.h>
#include <sundry/ContactError.h>
#include <testsupport/RuntimeFixture.h>

#include <thread>

using namespace testing;

namespace
{

// Each piece of up to eight characters gives 13: two of salt and eleven of hash. Nine characters
// therefore give 26.
TEST(EncryptedText, IsTraditionalCryptInPiecesOfEight)
{
    EXPECT_EQ(CommonUnits_EncryptedText("password", "ab"), "abJnggxhB/yWI");
    EXPECT_EQ(CommonUnits_EncryptedText("passwordpassword", "ab"), "abJnggxhB/yWIabJnggxhB/yWI");
    EXPECT_THAT(CommonUnits_EncryptedText(nullptr, nullptr), SizeIs(13));

    const std::string strStored = CommonUnits_EncryptedText("123456789", "");
    ASSERT_THAT(strStored, SizeIs(26));
    // A stored hash serves as its own salt, which is how a password is checked. The next line
    // differs only in the ninth character, so it proves that the second piece counts.
    EXPECT_EQ(CommonUnits_EncryptedText("123456789", strStored.c_str()), strStored);
    EXPECT_NE(CommonUnits_EncryptedText("123456780", strStored.c_str()), strStored);

    // A short salt is completed once, and every piece shares it.
    const std::string strShortSalt = CommonUnits_EncryptedText("123456789", "x");
    ASSERT_THAT(strShortSalt, SizeIs(26));
    EXPECT_EQ(strShortSalt.substr(0, 2), strShortSalt.substr(13, 2));
    EXPECT_EQ(strShortSalt[0], 'x');
}

TEST(EncryptedText, IsEmptyForAnUnusableSalt)
{
    for (const char* pszSalt : {"*0", "a!", "$6$salt$", "abJnggxhB/yWI::"})
        EXPECT_EQ(CommonUnits_EncryptedText("passwordpassword", pszSalt), "") << pszSalt;
}

TEST(KeyString, SpellsLettersFromAnyThread)
{
    // Letters become their keypad digits and a space becomes 0, so "Prys Wuz" gives 77970989;
    // other bytes pass through unchanged.
    const auto spell = [] { EXPECT_EQ(CommonUnits_ToKeyString("Prys Wuz-1+\xC3\xA9"), "77970989-1+\xC3\xA9"); };
    std::thread worker(spell);
    spell();
    worker.join();
}

TEST(ContactError, KeepsTheLastNumberAndKnowsItsText)
{
    EXPECT_EQ(CommonUnits_SetErrorId(CONTACT_ERR_BLACKLIST_FULL), 0);
    EXPECT_EQ(CommonUnits_GetErrorInfo(), "Sorry,Only 30 Blacklists are allowed!");
    // Setting a number returns the one before it.
    EXPECT_EQ(CommonUnits_SetErrorId(-6), -8);
    EXPECT_EQ(CommonUnits_GetErrorInfo(), "");
    EXPECT_EQ(CommonUnits_RGetStringByErrorId(-6), "Undefined Error!");
}

using PasswordFile = RuntimeFixture;

TEST_F(PasswordFile, HasNoUsablePasswordUntilOneIsSet)
{
    for (const char* pszGuess : {"", "admin", "!"})
        EXPECT_FALSE(CommonUnits_IsPasswordMatched("admin", pszGuess));

    filePassword file(WEB_PASSWORD_FILE);
    ASSERT_TRUE(file.SetUserPassword("admin", "open sesame"));
    ASSERT_TRUE(file.SetUserPassword("guest", "open sesame"));
    // A line break in the name would start another entry in the file.
    EXPECT_FALSE(file.SetUserPassword("x\nroot", "open sesame"));
    ASSERT_TRUE(file.SaveToFile(WEB_PASSWORD_FILE));

    EXPECT_TRUE(CommonUnits_IsPasswordMatched("admin", "open sesame"));
    EXPECT_FALSE(CommonUnits_IsPasswordMatched("admin", "open sesamE"));
    EXPECT_FALSE(CommonUnits_IsPasswordMatched("user", "open sesame"));

    const std::string strFile = Root().Read(WEB_PASSWORD_FILE);
    // Guest was stored last, so this is its hash with the colon. Admin has the same password but
    // must not share the hash.
    const std::string strGuestHash = strFile.substr(strFile.rfind(':'));
    EXPECT_THAT(strFile, AllOf(Not(HasSubstr("sesame")), Not(HasSubstr("admin" + strGuestHash))));
}

} // namespace
