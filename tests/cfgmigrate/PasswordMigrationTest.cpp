/*
 * Checks how "pwd" and "all" convert the stored secrets when the state in the user's file differs
 * from the one the factory file asks for. State 0 stands for clear text and 1 for encrypted. The
 * new state is recorded only after the files are converted, so a run that breaks off leaves the
 * old one behind and the next run takes up the rest. Meanwhile the store has to read secrets in
 * either form. The last test calls SyncPasswordEncryption in this process, with settings of its
 * own.
 */
#include "MigrateFixture.h"
#include "PasswordState.h"

#include <paramdb/ConfigMapper.h>
#include <paramdb/PasswordCipher.h>

#include <csignal>

#include <poll.h>
#include <sys/inotify.h>

using testing::HasSubstr;
using testing::Not;

namespace
{

constexpr char kSecret[] = "hunter2";

/// Starts with every secret of every account in the clear, and a factory that wants them encrypted.
class PasswordMigrationTest : public MigrateFixture
{
protected:
    PasswordMigrationTest()
    {
        // This closes the gate for old files only. The password step runs regardless, so here even
        // "all" changes nothing but the secrets and their state.
        m_root.Write(kVersionFile, "[SyncConfig]\nbEnableFromOld = 0\n");
        SetEnLock(cfg::kUserIni, 0);

        std::list<const CIniConfigInfo*> rows;
        CConfigMapper::GetAllEncryptConfig(rows);
        for (const CIniConfigInfo* pRow : rows)
        {
            // A setting kept per account gives one key for each account file, any other gives a
            // single key.
            for (int nId = 0; nId < (pRow->bPerAccount ? cfg::kAccountFileCount : 1); ++nId)
                m_keys.push_back(configParser_GetAccountConfigName(pRow->pszName, nId));
        }
        // Each value is the common text followed by its own key. A search for the common text
        // finds any secret left in the clear, and the key part shows when two secrets were
        // swapped.
        for (const std::string& strKey : m_keys)
            EXPECT_TRUE(configParser_SetConfigString(strKey, kSecret + strKey));
    }

    static void SetEnLock(const char* pszFile, int nValue)
    {
        kvaSetRegistryInt(pszFile, cfg::kEncryptionSection, cfg::kEncryptionItem, nValue);
    }

    static std::string RunningEnLock() { return Item(cfg::kUserIni, cfg::kEncryptionSection, cfg::kEncryptionItem); }

    void ExpectAllReadable() const
    {
        for (const std::string& strKey : m_keys)
            EXPECT_EQ(configParser_GetConfigString(strKey), kSecret + strKey);
    }

    void ExpectAllEncrypted() const
    {
        for (const auto& [strPath, strContent] : Files())
            EXPECT_THAT(strContent, Not(HasSubstr(kSecret))) << strPath;
        EXPECT_EQ(RunningEnLock(), "1");
        // Needed besides the search above, which emptied or damaged secrets would pass.
        ExpectAllReadable();
    }

    std::vector<std::string> m_keys;
};

TEST_F(PasswordMigrationTest, EncryptsOnceAndDecryptsBack)
{
    // Encrypting and decrypting must bring this folder back byte for byte, the recorded state
    // included if its file lies here.
    const auto plainFiles = Files("/config/user");

    EXPECT_THAT(Migrate("all"), Not(HasSubstr(kSecret)));
    ExpectAllEncrypted();
    ExpectNoChangeFrom("pwd");

    // With the running state at 1, a factory state of 0 asks for the way back to clear text.
    SetEnLock(cfg::kFactoryUserIni, 0);
    EXPECT_THAT(Migrate("pwd"), Not(HasSubstr(kSecret)));
    EXPECT_EQ(Files("/config/user"), plainFiles);
    ExpectNoChangeFrom("pwd");
}

TEST_F(PasswordMigrationTest, ARunThatIsKilledLosesNothingAndTheNextOneFinishes)
{
    const int fd = inotify_init1(IN_CLOEXEC);
    // A file renamed into the account folder raises this event. The watch is set before the tool
    // starts, so the first converted file cannot be missed.
    ASSERT_GE(inotify_add_watch(fd, DeviceFiles::HostPath(cfg::kAccountFolder).c_str(), IN_MOVED_TO), 0);
    {
        // Holding this folder stops the tool after the account files, wherever the kill then finds it.
        const DeviceFiles::FolderLock blocker(DeviceFiles::FolderOf(cfg::kSystemIni));
        ChildProcess tool({ProgramPath("cfgmigrate"), "pwd"});
        pollfd firstConversion = {fd, POLLIN, 0};
        ASSERT_EQ(poll(&firstConversion, 1, ChildProcess::DEFAULT_DEADLINE_MS), 1);
        tool.Signal(SIGKILL);
        // A death by signal is reported as 128 plus its number, here 128 + 9 = 137. The lock is
        // given up at the end of this block, before the next run needs that folder.
        EXPECT_EQ(tool.Wait(), 128 + SIGKILL);
    }
    close(fd);

    // At least one account file is converted by now, yet the state is still 0. That is what makes
    // the next run go on, and it must not encrypt a finished secret a second time.
    EXPECT_EQ(RunningEnLock(), "0");
    ExpectAllReadable();
    Migrate("pwd");
    ExpectAllEncrypted();
}

TEST_F(PasswordMigrationTest, WhatDoesNotFitStaysAndAMissingAccountIsSkipped)
{
    const std::string strLongResult(120, 'r');
    const std::string strLongValue(200, 'v');
    configParser_SetAccountString(cfg::AccountPassword, 0, strLongResult);
    configParser_SetAccountString(cfg::AccountPassword, 2, strLongValue);
    DeviceFiles::Remove(cfg::AccountFile(1));

    // Both long values have to come through unchanged in the clear, and the missing account file
    // must not be made anew. None of this holds up the rest: account 6 is still converted and the
    // state becomes 1.
    Migrate("pwd");
    EXPECT_EQ(Item(cfg::AccountFile(0), "account", cfg::AccountPassword), strLongResult);
    EXPECT_EQ(Item(cfg::AccountFile(2), "account", cfg::AccountPassword), strLongValue);
    EXPECT_FALSE(DeviceFiles::Exists(cfg::AccountFile(1)));
    EXPECT_THAT(m_root.Read(cfg::AccountFile(6)), Not(HasSubstr(kSecret)));
    EXPECT_EQ(RunningEnLock(), "1");
}

TEST_F(PasswordMigrationTest, TheNewStateIsNotRecordedWhileAFileCannotBeConverted)
{
    // A folder in place of the account file makes it impossible to convert, unlike a missing file,
    // which is skipped. The state therefore stays 0 for a later run to try again, while the system
    // file is converted all the same.
    ASSERT_TRUE(DeviceFiles::Remove(cfg::AccountFile(1)) && DeviceFiles::MakeFolders(cfg::AccountFile(1)));
    Migrate("pwd");
    EXPECT_EQ(RunningEnLock(), "0");
    EXPECT_THAT(m_root.Read(cfg::kSystemIni), Not(HasSubstr(kSecret)));
}

TEST_F(PasswordMigrationTest, EqualOrUnknownStatesChangeNothing)
{
    // The secrets are still in the clear and the factory asks for 1, but 2 is no state the tool
    // knows, so it must not convert from it.
    SetEnLock(cfg::kUserIni, 2);
    ExpectNoChangeFrom("pwd");

    DeviceFiles::Remove(cfg::kFactoryUserIni);
    ExpectNoChangeFrom("pwd");
    EXPECT_THAT(Migrate("pwd"), HasSubstr("Can's load factory user's inifile!"));
}

/// Every secret that the store lists is marked as encrypted and has no default, so these settings are made up.
TEST_F(PasswordMigrationTest, OnlySettingsMarkedEncryptedAreConvertedAndAMissingOneAtItsDefault)
{
    constexpr char kFile[] = "/config/user/other.ini";
    // A missing item takes its default only if it is marked as encrypted and the default is not
    // empty: "Default" is written as the encrypted "factory pin", while "NoDefault" stays missing.
    // "Emptied" is present with an empty value, which must not be replaced by the default.
    const struct
    {
        CIniConfigInfo setting;
        const char* pszStored; ///< Null for an item that is missing from the file.
        const char* pszAfter;  ///< In the clear; null for an item that is still missing.
        bool bEncryptedAfter;
    } cases[] = {
        {{"Clear", kFile, "s", "clear", "", false, false}, "visible", "visible", false},
        {{"ClearDefault", kFile, "s", "clearDefault", "shown", false, false}, nullptr, nullptr, false},
        {{"Stored", kFile, "s", "stored", "", false, true}, "hunter2", "hunter2", true},
        {{"Default", kFile, "s", "default", "factory pin", false, true}, nullptr, "factory pin", true},
        {{"NoDefault", kFile, "s", "noDefault", "", false, true}, nullptr, nullptr, false},
        {{"Emptied", kFile, "s", "emptied", "factory pin", false, true}, "", "", false},
    };
    // The null entry has to be passed over. The other pointers refer into the array above, which
    // outlives the list.
    std::list<const CIniConfigInfo*> settings = {nullptr};
    for (const auto& row : cases)
    {
        settings.push_back(&row.setting);
        // Null rows are not written at all, since an empty string would make the item present.
        if (row.pszStored != nullptr)
            kvaSetRegistryString(kFile, "s", row.setting.pszKey, row.pszStored);
    }

    EXPECT_TRUE(SyncPasswordEncryption(settings));
    for (const auto& row : cases)
    {
        const std::string strNow = Item(kFile, "s", row.setting.pszKey);
        if (row.pszAfter == nullptr)
        {
            EXPECT_EQ(strNow, "(missing)") << row.setting.pszName;
            continue;
        }
        EXPECT_EQ(PasswordCipher::LooksEncrypted(strNow), row.bEncryptedAfter) << row.setting.pszName;
        // A value that cannot be decrypted turns into a text that matches no row, so the check
        // fails with a readable message.
        EXPECT_EQ(row.bEncryptedAfter ? PasswordCipher::Decrypt(strNow).value_or("(undecipherable)") : strNow,
                  row.pszAfter)
            << row.setting.pszName;
    }
}

} // namespace
