/*
 * Damages files of the device image and checks that a phone still starts and takes a call. The
 * phone lives in a child process, so a crash comes back as a status other than 0 instead of ending
 * the test program. One test damages the whole set at once, the other a single file per life.
 */
#include "SoakPhone.h"

#include <testsupport/BuildTree.h>

#include <kva/DeviceFiles.h>

#include <filesystem>
#include <random>
#include <set>

namespace
{

enum Damage
{
    MISSING,
    EMPTY,
    CUT_SHORT,
    GARBAGE,
    DAMAGE_COUNT
};

std::set<std::string> ShippedFiles()
{
    const std::string strImage = SourcePath("device");
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(strImage))
    {
        // An empty file would come out of EMPTY or CUT_SHORT unchanged.
        if (entry.is_regular_file() && entry.file_size() > 0)
            paths.insert(entry.path().string().substr(strImage.size()));
    }
    return paths;
}

void Spoil(const DeviceRoot& root, const std::string& strPath, Damage eDamage)
{
    std::string strContent = root.Read(strPath);
    DeviceFiles::Remove(strPath);
    if (eDamage == MISSING)
        return;

    // The size stays, and the generator's default seed gives the same bytes on every run.
    if (eDamage == GARBAGE)
        std::generate(strContent.begin(), strContent.end(), std::minstd_rand());
    else
        strContent.resize(eDamage == EMPTY ? 0 : strContent.size() / 2);
    root.Write(strPath, strContent);
}

void StartAndTakeACall(SoakPhone& phone)
{
    phone.Start();
    phone.ExpectToTakeACall();
    phone.Shot("damaged");
}

using DamagedFilesTest = testing::TestWithParam<Damage>;

TEST_P(DamagedFilesTest, ThePhoneStartsAndTakesACallWithAllOfThemDamaged)
{
    DeviceRoot root;
    root.ShareWithChildren();
    for (const std::string& strPath : ShippedFiles())
        Spoil(root, strPath, GetParam());
    EXPECT_EQ(SoakPhone::Live(StartAndTakeACall), 0);
}

TEST_P(DamagedFilesTest, ThePhoneStartsAndTakesACallWithAnyOneDamaged)
{
    const int nStride = ShortOrLong(40, 1);
    // Shifts the start so that the damages hit different files. With a stride of 40, CUT_SHORT
    // starts at 2 * 40 / 4 = 20 and takes the files at index 20, 60 and so on; with a stride of 1
    // each damage takes every file.
    int nPosition = GetParam() * nStride / DAMAGE_COUNT;
    for (const std::string& strPath : ShippedFiles())
    {
        if (nPosition++ % nStride != 0)
            continue;
        DeviceRoot root;
        root.ShareWithChildren();
        Spoil(root, strPath, GetParam());
        EXPECT_EQ(SoakPhone::Live(StartAndTakeACall), 0) << strPath;
    }
}

std::string NameOfDamage(const testing::TestParamInfo<Damage>& damage)
{
    // Indexed by the value of Damage, so the order must match the enum.
    constexpr const char* NAMES[] = {"Missing", "Empty", "CutShort", "Garbage"};
    return NAMES[damage.param];
}

INSTANTIATE_TEST_SUITE_P(, DamagedFilesTest, testing::Values(MISSING, EMPTY, CUT_SHORT, GARBAGE), NameOfDamage);

} // namespace
