/*
 * Runs the real cfgmigrate tool on a device root that holds old settings and checks what becomes
 * of the INI files, both in their text and as the configuration store reads them. The tests write
 * old items or a mapping file, start the tool with a command word, then compare values or search
 * its output. Where a step must happen just once, the tool is run again and the whole
 * configuration folder has to stay the same. The last two tests cover what keeps the tool from
 * changing anything: a wrong root, a word it does not act on, and a closed gate in version.ini.
 */
#include "MigrateFixture.h"

#include <filesystem>

using testing::HasSubstr;

namespace
{

using IniMigrationTest = MigrateFixture;

TEST_F(IniMigrationTest, BacklightMinutesBecomeSecondsOnce)
{
    // Values such as 5 and 59 count as minutes, so 59 gives 59 * 60 = 3540, while 60 is taken as
    // seconds already and stays. Even one minute would give 60, which is outside the converted
    // range, so a second run finds nothing to multiply. Zero and -1 keep their value, and a
    // section without the item reads as 60.
    const std::pair<const char*, int> cases[] = {{"nBacklightTime = 5", 300}, {"nBacklightTime = 59", 3540},
                                                 {"nBacklightTime = 60", 60}, {"nBacklightTime = 0", 0},
                                                 {"nBacklightTime = -1", -1}, {"", 60}};
    for (const auto& [pszLine, nExpected] : cases)
    {
        m_root.Write(cfg::kUserIni, std::string("[Backlight]\n") + pszLine);
        Migrate("dev");
        EXPECT_EQ(configParser_GetConfigInt(cfg::BacklightTime), nExpected) << pszLine;
        ExpectNoChangeFrom("dev");
    }
}

TEST_F(IniMigrationTest, RecordsAreAppliedInOrderAndAMissingSourceIsSkipped)
{
    // An item with an empty value and an item that is not there are different cases: "empty" is
    // copied as an empty value, while "none" has no line here and must leave its destination
    // alone.
    m_root.Write("/config/old.ini", "[s]\none = 1\ntwo = 2\nempty =\n");
    m_root.Write("/config/new.ini", "[d]\nemptied = x\nkept = x\nalsoKept = x\ncleared = x\n");
    // The first record lacks dstSec, which is what the log has to complain about, yet the records
    // after it still run. Two records write "twice", and the later one wins. The last has no
    // source at all and empties its destination.
    m_root.Write(kMappingFile, R"(<map>
        <a srcFile="/config/old.ini" srcSec="s" srcKey="one" dstFile="/config/new.ini" dstKey="noSection"/>
        <a srcFile="/config/old.ini" srcSec="s" srcKey="one" dstFile="/config/new.ini" dstSec="d" dstKey="twice"/>
        <b srcFile="/config/old.ini" srcSec="s" srcKey="two" dstFile="/config/new.ini" dstSec="d" dstKey="twice"/>
        <a srcFile="/config/old.ini" srcSec="s" srcKey="empty" dstFile="/config/new.ini" dstSec="d" dstKey="emptied"/>
        <a srcFile="/config/old.ini" srcSec="s" srcKey="none" dstFile="/config/new.ini" dstSec="d" dstKey="kept"/>
        <a srcFile="/config/none.ini" srcSec="s" srcKey="one" dstFile="/config/new.ini" dstSec="d" dstKey="alsoKept"/>
        <a dstFile="/config/new.ini" dstSec="d" dstKey="cleared"/>
    </map>)");

    EXPECT_THAT(Migrate("dev"), HasSubstr("Sync config fail!"));
    EXPECT_EQ(m_root.Read("/config/new.ini"), "[d]\nemptied =\nkept = x\nalsoKept = x\ncleared =\ntwice = 2\n");
}

TEST_F(IniMigrationTest, TheShippedMappingFeedsTheStore)
{
    m_root.Write(cfg::kUserIni, "[PhoneSetting]\nInterDigitTime = 9\nHotlineNumber = 42\nCallWaitingSwitch = 0\n"
                                "LanguageGuiLang = French\nCurrentRing = Ring2.wav\n");
    Migrate("dev");
    // The expected value is read from the old section after the run, so the source item must still
    // be there: a removed one would read as "(missing)".
    for (const char* pszKey :
         {cfg::InterDigitTime, cfg::HotlineNumber, cfg::CallWaitingSwitch, cfg::LanguageGuiLang, cfg::CurrentRing})
        EXPECT_EQ(configParser_GetConfigString(pszKey), Item(cfg::kUserIni, "PhoneSetting", pszKey));
}

TEST_F(IniMigrationTest, AMappedPasswordIsStoredEncrypted)
{
    m_root.Write("/config/old.ini", "[s]\npassword = hunter2\n");
    m_root.Write(kMappingFile, R"(<map><a srcFile="/config/old.ini" srcSec="s" srcKey="password"
        dstFile="/config/user/voip/sipAccount2.cfg" dstSec="account" dstKey="AccountPassword"/></map>)");

    Migrate("all");
    EXPECT_EQ(configParser_GetAccountString(cfg::AccountPassword, 2), "hunter2");
    // The store gives back the clear text, so the check above would also pass on an unencrypted
    // file. Only the raw item shows the difference.
    EXPECT_NE(Item(cfg::AccountFile(2), "account", cfg::AccountPassword), "hunter2");
    ExpectNoChangeFrom("all");
}

TEST_F(IniMigrationTest, AnUnusableMappingIsReported)
{
    // An empty map and a missing file give different messages. Migrate expects exit code 0 as
    // well, so neither counts as a failed run.
    m_root.Write(kMappingFile, "<map/>");
    EXPECT_THAT(Migrate("dev"), HasSubstr("No config translate record!"));
    DeviceFiles::Remove(kMappingFile);
    EXPECT_THAT(Migrate("dev"), HasSubstr("not exist !"));
}

/// A mistyped root is left as it was: the steps would otherwise make it anew, or fill a folder that holds no phone
/// image, such as the build folder around a root, with a settings file and folders of their own.
TEST_F(IniMigrationTest, AMistypedRootIsLeftAsItWas)
{
    const std::string strMissing = m_root.HostFolder() + "/mistyped";
    const std::string strNoImage = m_root.HostFolder() + "/build";
    ASSERT_TRUE(std::filesystem::create_directory(strNoImage));
    const struct
    {
        std::string strRoot;
        std::string strSaid;
    } cases[] = {
        {strMissing, "error: the device root " + strMissing + " is no folder"},
        {strNoImage, "error: the device root PHONE_ROOT=" + strNoImage + " holds no phone image"},
    };
    for (const auto& [strRoot, strSaid] : cases)
    {
        // The tool inherits PHONE_ROOT from this process. It is changed for one run only and put
        // back before anything else here needs the fixture's root.
        setenv("PHONE_ROOT", strRoot.c_str(), 1);
        const std::string strLog = Migrate("all");
        setenv("PHONE_ROOT", m_root.HostFolder().c_str(), 1);
        EXPECT_THAT(strLog, HasSubstr(strSaid));
    }
    EXPECT_FALSE(std::filesystem::exists(strMissing));
    EXPECT_TRUE(std::filesystem::is_empty(strNoImage));
}

TEST_F(IniMigrationTest, OnlyTheRightWordAndAnOpenGateChangeAnything)
{
    // This old file is work that "dev" would do, so an unchanged folder shows that the word was
    // not acted on, not that there was nothing to convert.
    m_root.Write("/config/data/dialnow.xml", "<DialNow><Data DialNowRule='1'/></DialNow>");
    ExpectNoChangeFrom("pwd");
    ExpectNoChangeFrom("unknown");

    m_root.Write(kVersionFile, "[SyncConfig]\nbEnableFromOld = 0\n");
    ExpectNoChangeFrom("dev");
    ExpectNoChangeFrom("all");

    // Started directly because Migrate passes a command word, and here the tool has to print its
    // usage and still exit with 0.
    ChildProcess tool({ProgramPath("cfgmigrate")});
    EXPECT_EQ(tool.Wait(), 0);
    EXPECT_THAT(tool.Output(), HasSubstr("[all|dev|pwd]"));
}

} // namespace
