/*
 * Drives the configuration parser through its getters and setters and checks the result from
 * below, in the ini files that the registry calls read and write. That double view shows where a
 * key is stored, whether a secret is encrypted there, and whether a change made beneath the parser
 * or in another process is seen at the next read. Setters answer true only for a value that both
 * changed and was stored, and many expectations rest on that. The last tests cover the cipher's
 * fixed buffers and the factory files.
 */
#include "OtherProcess.h"

#include <kva/DeviceFiles.h>
#include <kva/Registry.h>
#include <paramdb/ConfigFiles.h>
#include <paramdb/ConfigMapper.h>
#include <paramdb/ConfigParser.h>
#include <paramdb/PasswordCipher.h>
#include <testsupport/DeviceRoot.h>
#include <testsupport/LogCapture.h>

#include <gmock/gmock.h>

#include <atomic>
#include <cstring>
#include <thread>

#include <sys/stat.h>

using testing::HasSubstr;
using testing::Not;

namespace
{

class ConfigParserTest : public testing::Test
{
protected:
    // Members are built before the constructor's body runs, so the device root already exists when
    // the parser sets itself up on it.
    ConfigParserTest() { configParser_Init(); }

    // Reads the item beneath the parser, and so gives the stored text without decryption.
    static std::string StoredLdapPassword()
    {
        return kvaGetRegistryString(cfg::kUserIni, "LDAP", cfg::LDAPpswd).c_str();
    }

    DeviceRoot m_root;
};

TEST_F(ConfigParserTest, UnsetKeysReadAsTheirDefaultAndUnknownOnesAsNothing)
{
    EXPECT_EQ(configParser_GetConfigInt(cfg::AutoRefuseTime), 120);
    EXPECT_EQ(configParser_GetConfigString(cfg::HotlineNumber), "");
    EXPECT_EQ(configParser_GetConfigInt("NoSuchKey"), 0);
    EXPECT_EQ(configParser_GetConfigString("NoSuchKey"), "");
    EXPECT_FALSE(configParser_SetConfigInt("NoSuchKey", 1));
}

TEST_F(ConfigParserTest, SettersAnswerWhetherTheValueChangedAndWasStored)
{
    // Setting an unset key to its default counts as no change. The 0 stored next is the same value
    // as the text "0", whichever setter brings it.
    EXPECT_FALSE(configParser_SetConfigInt(cfg::AutoRefuseTime, 120));
    EXPECT_TRUE(configParser_SetConfigInt(cfg::AutoRefuseTime, 0));
    EXPECT_FALSE(configParser_SetConfigString(cfg::AutoRefuseTime, "0"));
    EXPECT_EQ(configParser_GetConfigInt(cfg::AutoRefuseTime), 0);

    // The answer true means that the list was not empty before. The read must then give the stored
    // empty text and not fall back to the default.
    EXPECT_TRUE(configParser_SetConfigString(cfg::EmergencyNumberList, ""));
    EXPECT_EQ(configParser_GetConfigString(cfg::EmergencyNumberList), "");

    // A folder in the place of the system file makes the store fail. The setter has to say so, and
    // the read gives the default 1 rather than the 100 that was never stored.
    ASSERT_TRUE(DeviceFiles::Remove(cfg::kSystemIni) && DeviceFiles::MakeFolders(cfg::kSystemIni));
    EXPECT_FALSE(configParser_SetConfigInt(cfg::VlanWanVid, 100));
    EXPECT_EQ(configParser_GetConfigInt(cfg::VlanWanVid), 1);
}

TEST_F(ConfigParserTest, EveryKeyHasAnItemOfItsOwn)
{
    const auto nameOf = [](const CIniConfigInfo& row) { return configParser_GetAccountConfigName(row.pszName, 1); };
    // Each key gets its own name as its value. The reading needs a second loop, after the last
    // write: if two keys shared an item, the earlier one would now read as the later one's name.
    for (const CIniConfigInfo& row : CConfigMapper::GetAllConfig())
        ASSERT_TRUE(configParser_SetConfigString(nameOf(row), row.pszName)) << row.pszName;
    for (const CIniConfigInfo& row : CConfigMapper::GetAllConfig())
        EXPECT_EQ(configParser_GetConfigString(nameOf(row)), row.pszName);
}

TEST_F(ConfigParserTest, AccountsKeepTheirOwnValuesAndNoIdMakesAnExtraAccountFile)
{
    // The values 10, 16 and 8 differ, so accounts that shared a file would show up in the second
    // loop, which reads by the full name instead of by key and id.
    for (const int nId : {0, 6, -2})
        EXPECT_TRUE(configParser_SetAccountInt(cfg::AccountCallMode, nId, 10 + nId));
    for (const int nId : {0, 6, -2})
        EXPECT_EQ(configParser_GetConfigInt(configParser_GetAccountConfigName(cfg::AccountCallMode, nId)), 10 + nId);

    // Ids just outside the accepted ones are refused on writing and read as -1. The file count
    // below shows that no refused id left a file behind.
    for (const int nId : {-1, 7, 1000})
    {
        EXPECT_FALSE(configParser_SetConfigInt(configParser_GetAccountConfigName(cfg::AccountCallMode, nId), 3));
        EXPECT_EQ(configParser_GetAccountInt(cfg::AccountCallMode, nId), -1);
    }
    EXPECT_EQ(DeviceFiles::List(cfg::kAccountFolder, DeviceFiles::Kind::Files, cfg::kAccountFilePattern).size(), 7U);
    // A key that is not kept per account comes back with its name unchanged, whatever the id.
    EXPECT_EQ(configParser_GetAccountConfigName(cfg::AccountTvOutputSwitch, 2), cfg::AccountTvOutputSwitch);
}

TEST_F(ConfigParserTest, KeysThatOthersReadAsIniItemsLiveInThoseItems)
{
    configParser_SetAccountString(cfg::AccountVoiceMailNumber, 3, "*97");
    configParser_SetConfigInt(cfg::WatchDogTime, 12);
    EXPECT_STREQ(kvaGetRegistryString(cfg::kUserIni, "Message", "VoiceNumber3").c_str(), "*97");
    EXPECT_EQ(kvaGetRegistryInt(cfg::kSystemIni, "WatchDog", "WatchDogTime"), 12);

    // This read comes before the registry write on purpose: had the parser kept the 30 for itself,
    // the second read would still give it instead of 300.
    EXPECT_EQ(configParser_GetConfigInt(cfg::BacklightTime), 30);
    kvaSetRegistryInt(cfg::kUserIni, "Backlight", "nBacklightTime", 300);
    EXPECT_EQ(configParser_GetConfigInt(cfg::BacklightTime), 300);
}

TEST_F(ConfigParserTest, AReadSeesWhatAnotherProcessWrote)
{
    for (int i = 1; i < 10; ++i)
    {
        // The parent reads before each write of the child, so it may hold the old value when the
        // file changes. In turn 1 it reads the default 0, in turn 2 the 1 that the first child
        // stored, and so on.
        EXPECT_EQ(configParser_GetConfigInt(cfg::HoldTranDelay), i - 1);
        InOtherProcess([i] { return configParser_SetConfigInt(cfg::HoldTranDelay, i); });
    }
}

TEST_F(ConfigParserTest, ReadersOnOtherThreadsSeeWholeValues)
{
    // The two values differ in both letter and length, so a cut or mixed read equals neither of
    // them.
    const std::string strFirst(100, 'a');
    const std::string strSecond(200, 'b');
    // Stored before the threads start, since a reader that found the key unset would fail on its
    // first turn.
    configParser_SetConfigString(cfg::LDAPbase, strFirst);

    std::atomic<bool> bDone = false;
    const auto read = [&] {
        // A failed ASSERT leaves just this lambda, and so ends one reader while the writer goes
        // on.
        while (!bDone)
            ASSERT_THAT(configParser_GetConfigString(cfg::LDAPbase), testing::AnyOf(strFirst, strSecond));
    };
    std::thread first(read);
    std::thread second(read);
    // Turn 0 writes strSecond because strFirst is already stored. With this alternation every
    // write is a change, which the setter must answer with true.
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(configParser_SetConfigString(cfg::LDAPbase, i % 2 == 0 ? strSecond : strFirst));
    // Must come before the joins, as the readers loop until they see it.
    bDone = true;
    first.join();
    second.join();
}

TEST_F(ConfigParserTest, SecretsOfAnyLengthAreStoredEncryptedUnderAPrivateKey)
{
    for (const std::string& strSecret : {std::string("hunter2"), "hunter2" + std::string(300, 'x')})
    {
        EXPECT_TRUE(configParser_SetAccountString(cfg::AccountPassword, 5, strSecret));
        // The same secret again is no change, although the stored text differs from what was
        // passed in.
        EXPECT_FALSE(configParser_SetAccountString(cfg::AccountPassword, 5, strSecret));
        EXPECT_EQ(configParser_GetAccountString(cfg::AccountPassword, 5), strSecret);
        // Both secrets contain "hunter2", so one search of the raw account file covers the short
        // and the long one.
        EXPECT_THAT(m_root.Read(cfg::AccountFile(5)), Not(HasSubstr("hunter2")));
    }

    struct stat info = {};
    ASSERT_EQ(stat(DeviceFiles::HostPath(PasswordCipher::kDeviceKeyFile).c_str(), &info), 0);
    // The mask drops the file type bits, which leaves the permissions: read and write for the
    // owner, nothing for others.
    EXPECT_EQ(info.st_mode & 0777U, 0600U);
}

TEST_F(ConfigParserTest, WithEncryptionOffSecretsArePlainUnlessTheyLookEncrypted)
{
    kvaSetRegistryInt(cfg::kUserIni, cfg::kEncryptionSection, cfg::kEncryptionItem, 0);
    configParser_SetConfigString(cfg::LDAPpswd, "plain");
    EXPECT_EQ(StoredLdapPassword(), "plain");

    // Text with the $e1$ mark could be taken for an encrypted secret if it were stored as it is,
    // and the next test shows such text reading as empty. It has to come back as typed even with
    // encryption off.
    configParser_SetConfigString(cfg::LDAPpswd, "$e1$typed");
    EXPECT_EQ(configParser_GetConfigString(cfg::LDAPpswd), "$e1$typed");
}

TEST_F(ConfigParserTest, ADamagedSecretReadsAsEmptyIsLoggedAndCanBeCleared)
{
    LogCapture log;
    configParser_SetConfigString(cfg::LDAPpswd, "hunter2");
    std::string strFlipped = StoredLdapPassword();
    // The choice between 'A' and 'B' makes sure that the character really changes, whatever it
    // was.
    strFlipped[22] = strFlipped[22] == 'A' ? 'B' : 'A';

    // The damage takes four forms: one changed character, a text cut to 20 characters, the mark
    // alone, and the mark with unusable text behind it.
    for (const std::string& strDamaged :
         {strFlipped, strFlipped.substr(0, 20), std::string("$e1$"), std::string("$e1$=*=")})
    {
        // Cleared in each turn, so that the entry found below belongs to this damage and not to an
        // earlier one.
        log.Clear();
        kvaSetRegistryString(cfg::kUserIni, "LDAP", cfg::LDAPpswd, strDamaged.c_str());
        EXPECT_EQ(configParser_GetConfigString(cfg::LDAPpswd), "");
        EXPECT_TRUE(log.Contains("LDAPpswd")) << strDamaged;
    }
    // The damaged secret already reads as empty, yet setting it to empty has to count as a change.
    // A setter that compared only the values read would answer false and leave the damage in the
    // file.
    EXPECT_TRUE(configParser_SetConfigString(cfg::LDAPpswd, ""));
}

TEST_F(ConfigParserTest, WithoutAUsableKeyNoSecretIsStored)
{
    // With a key file it can't use, the setter has to refuse. Storing the secret plain instead
    // would show in the raw item below.
    m_root.Write(PasswordCipher::kDeviceKeyFile, "too short");
    EXPECT_FALSE(configParser_SetConfigString(cfg::LDAPpswd, "hunter2"));
    EXPECT_EQ(StoredLdapPassword(), "");
}

TEST_F(ConfigParserTest, TheBufferCipherFailsRatherThanCuts)
{
    constexpr size_t kLongestThatFits = 86;
    // Tries each length up to the buffer size. At 86 both calls succeed and the text comes back;
    // from 87 on both must fail, decryption being given whatever the failed encryption left, and
    // the result must be an empty string rather than a shortened password.
    for (size_t nLength = 0; nLength <= PW_DATA_BUFFER_SIZE; ++nLength)
    {
        PasswordBuffer plain = {};
        PasswordBuffer encrypted;
        PasswordBuffer decrypted;
        std::memset(plain, 'p', nLength);

        ASSERT_EQ(pw_data_encrypt(plain, encrypted) == 0, nLength <= kLongestThatFits) << nLength;
        ASSERT_EQ(pw_data_decrypt(encrypted, decrypted) == 0, nLength <= kLongestThatFits) << nLength;
        EXPECT_STREQ(decrypted, nLength <= kLongestThatFits ? plain : "");
    }
}

TEST_F(ConfigParserTest, ANewPhoneStartsFromItsFactoryFiles)
{
    // The fixture has only initialised the parser, so the files compared here are as a new phone
    // first has them.
    EXPECT_EQ(m_root.Read(cfg::kUserIni), m_root.Read(cfg::kFactoryUserIni));
    EXPECT_EQ(m_root.Read(cfg::kSystemIni), m_root.Read(cfg::kFactorySystemIni));
    EXPECT_EQ(configParser_GetAccountInt(cfg::AccountDirectIP, 6), 1);
}

} // namespace
