/*
 * Gives the migration tests a device root, a way to run cfgmigrate on it as a child process, and
 * helpers that read the outcome straight from the files. A test writes its old files, calls
 * Migrate, then looks at single items or compares snapshots of the whole configuration folder.
 */
#pragma once

#include <kva/DeviceFiles.h>
#include <kva/Registry.h>
#include <paramdb/ConfigFiles.h>
#include <paramdb/ConfigParser.h>
#include <testsupport/BuildTree.h>
#include <testsupport/ChildProcess.h>
#include <testsupport/DeviceRoot.h>

#include <gmock/gmock.h>

#include <map>

/// A phone whose configuration an older firmware left behind, and the real tool to run on it.
class MigrateFixture : public testing::Test
{
protected:
    static constexpr char kVersionFile[] = "/config/version.ini";
    static constexpr char kMappingFile[] = "/phone/resource/configTranslate.xml";

    MigrateFixture()
    {
        // A version.ini can close the gate for old files, so it is removed here; a test that wants
        // the gate closed writes its own.
        DeviceFiles::Remove(kVersionFile);
        configParser_Init();
    }

    /// Gives what the tool logged.
    static std::string Migrate(const std::string& strCommand, int nDeadlineMs = ChildProcess::DEFAULT_DEADLINE_MS)
    {
        ChildProcess tool({ProgramPath("cfgmigrate"), strCommand});
        EXPECT_EQ(tool.Wait(nDeadlineMs), 0) << tool.Output();
        return tool.Output();
    }

    /// The content of every file in a folder and below.
    static std::map<std::string, std::string> Files(const std::string& strFolder = "/config")
    {
        std::map<std::string, std::string> files;
        // The keys are full paths, so merging the subfolders below cannot make two files collide.
        // A file that cannot be read counts as empty.
        for (const std::string& strName : DeviceFiles::List(strFolder))
            files[strFolder + "/" + strName] = DeviceFiles::Read(strFolder + "/" + strName).value_or("");
        for (const std::string& strName : DeviceFiles::List(strFolder, DeviceFiles::Kind::Folders))
            files.merge(Files(strFolder + "/" + strName));
        return files;
    }

    static void ExpectNoChangeFrom(const std::string& strCommand)
    {
        // Comparing whole maps also catches files that the tool adds or removes.
        const auto before = Files();
        Migrate(strCommand);
        EXPECT_EQ(Files(), before) << strCommand;
    }

    static std::string Item(const std::string& strFile, const char* pszSection, const char* pszKey)
    {
        // Reads the file past the store, so an encrypted value shows up as it is stored. The
        // fallback text tells a missing item from an empty one.
        return kvaGetRegistryString(strFile.c_str(), pszSection, pszKey, "(missing)").c_str();
    }

    DeviceRoot m_root;
};
