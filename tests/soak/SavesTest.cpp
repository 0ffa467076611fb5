/*
 * Breaks off the save of each store at one step after another and checks what is left on disk. A
 * save runs in a forked phone that shares the device root, so the parent can read the file after
 * the child has died. SaveUndisturbed must come first: it fixes the value and records the file
 * before and after, and the faulty saves repeat that value from the old file. One test kills the
 * process at the chosen step, the other lets that step and all later ones fail.
 */
#include "DiskFaults.h"
#include "SoakPhone.h"

#include <contacts/ContactGeneralModel.h>
#include <keypanel/DssKeyTypes.h>
#include <kva/DeviceFiles.h>
#include <paramdb/ConfigFiles.h>
#include <prefs/DssKeyController.h>
#include <prefs/TextMessageController.h>

#include <csignal>
#include <filesystem>

namespace
{

constexpr int DEFERRED_SAVE_MS = 5000;
constexpr int KILLED_STATUS = 128 + SIGKILL;

/// For a save that runs from a timer, and so can tell only the log.
bool SavesInTime(SoakPhone& phone, const char* pszFile)
{
    // Cleared first so that an earlier message about the file isn't counted. Any mention of the
    // file in the log during the wait is taken as a failure.
    phone.Log().Clear();
    phone.Advance(DEFERRED_SAVE_MS);
    return !phone.Log().Contains(pszFile);
}

bool SaveContact(SoakPhone&, const std::string& strValue)
{
    ContactGeneralItemData contact;
    contact.m_strDisplayName = contact.m_strOfficeNumber = strValue;
    NS_DIRECTORY::CContactGeneralModel& model = *NS_DIRECTORY::CContactGeneralModel::GetInstance();
    // The id alone is not enough: the model must also no longer be dirty for the contact to count
    // as saved.
    return model.AddContactById(GROUP_ID_ALL_CONTACTS, contact) >= 0 && !model.MyGetContactDirty();
}

bool SaveCall(SoakPhone& phone, const std::string& strValue)
{
    phone.HangUp(phone.Ring(strValue));
    return SavesInTime(phone, "call_data.xml");
}

bool SaveMessage(SoakPhone& phone, const std::string& strValue)
{
    NS_SETTING::CTextMessageController::GetInstance()->AddDraftMessage({0, strValue, "200"});
    return SavesInTime(phone, "text_message_list.xml");
}

bool SaveKey(SoakPhone&, const std::string& strValue)
{
    DssKeyData key;
    key.m_iType = KEY_POSITION_LINE;
    key.m_iLine = key.m_iIndex = 0;
    key.m_strLabel = strValue;
    return NS_SETTING::CDssKeyController::GetInstance()->SetDssKeyDataById(key, 1, DMT_LINEKEY, 0);
}

bool SaveSetting(SoakPhone&, const std::string& strValue)
{
    return configParser_SetConfigString(cfg::AlwaysForwardTarget, strValue);
}

struct Store
{
    const char* pszName;
    const char* pszPath;
    /// False when the phone has reported a failure.
    bool (*pfnSave)(SoakPhone& phone, const std::string& strValue);
};

// A new entry's save must put the value into the file as it is, because SaveUndisturbed looks for
// it there.
const Store STORES[] = {
    {"Contacts", "/config/data/contact_list.xml", SaveContact},
    {"CallLog", "/config/data/call_data.xml", SaveCall},
    {"Messages", "/config/data/text_message_list.xml", SaveMessage},
    {"Keys", "/config/data/linekey.xml", SaveKey},
    {"Settings", cfg::kUserIni, SaveSetting},
};

/// Each save is first made undisturbed, to learn the new file, and then again from the old one for every step of it.
class SavesTest : public testing::TestWithParam<Store>
{
protected:
    SavesTest() { m_root.ShareWithChildren(); }

    std::string File() const { return m_root.Read(GetParam().pszPath); }

    /// What a failed or killed replacement has left next to the file: the phone keeps no other hidden files there.
    static std::vector<std::string> TemporaryFiles()
    {
        const std::string strFolder = std::filesystem::path(GetParam().pszPath).parent_path();
        return DeviceFiles::List(strFolder, DeviceFiles::Kind::Files, ".*");
    }

    void SaveUndisturbed()
    {
        m_strValue = std::to_string(m_nNextValue++);
        m_strOld = File();
        ASSERT_EQ(Save([] {}, [](bool bSaved) { EXPECT_TRUE(bSaved); }), 0);
        m_strNew = File();
        ASSERT_THAT(m_strNew, testing::HasSubstr(m_strValue));
    }

    /// The life ends as by a power cut, so that the shut-down saves nothing more.
    int Save(const std::function<void()>& fnArm, const std::function<void(bool)>& fnCheck) const
    {
        return SoakPhone::Live([&](SoakPhone& phone) {
            phone.Start();
            EXPECT_EQ(phone.TopDialog(), "CDlgIdleScreen");
            EXPECT_THAT(TemporaryFiles(), testing::IsEmpty()) << "an earlier life's save is still lying about";
            // Armed after the start, so that the steps are counted from the save and not from what
            // the start-up writes.
            fnArm();
            fnCheck(GetParam().pfnSave(phone, m_strValue));
            SoakPhone::EndLife();
        });
    }

    /// The first save may create the file, and the first start writes the account.
    void SetUp() override { SaveUndisturbed(); }

    DeviceRoot m_root;
    int m_nNextValue = 700'000;
    std::string m_strValue;
    std::string m_strOld;
    std::string m_strNew;
};

TEST_P(SavesTest, AKillLeavesTheOldFileOrTheNewAndThePhoneStartsWithoutTheKilledSavesFiles)
{
    const int nWanted = ShortOrLong(1, 100);
    // Both count kills; the save that ends a round unharmed adds to neither.
    int nOld = 0;
    int nNew = 0;
    int nLeftBehind = 0;
    while (nOld + nNew < nWanted && !HasFailure())
    {
        SaveUndisturbed();
        // Goes on until the step lies beyond the end of the save. A save of four steps is killed
        // at 0 to 3 and ends with status 0 at step 4, which ends the loop.
        for (int nStep = 0, nStatus = KILLED_STATUS; nStatus == KILLED_STATUS; ++nStep)
        {
            // Every kill starts from the old file, so that the outcome can be compared with the
            // two recorded contents.
            m_root.Write(GetParam().pszPath, m_strOld);
            nStatus = Save([=] { DiskFaults::Arm(DiskFaults::Kind::Kill, nStep); }, [](bool) {});
            // A status of 1 would mean a failed expectation in the child, -1 that it could not be
            // forked or waited for.
            ASSERT_THAT(nStatus, testing::AnyOf(0, KILLED_STATUS));
            ASSERT_THAT(File(), testing::AnyOf(m_strOld, m_strNew)) << "killed at step " << nStep;
            (File() == m_strOld ? nOld : nNew) += nStatus == KILLED_STATUS;
            nLeftBehind += !TemporaryFiles().empty();
        }
        ASSERT_GT(nOld, 0) << "no kill came before the save was complete";
    }
    std::printf("%d kills: %d left the old file, %d the new one, %d a temporary file\n", nOld + nNew, nOld, nNew,
                nLeftBehind);
    // A kill after the rename, while the folder is synced, leaves the new file.
    EXPECT_GT(nNew, 0);
    EXPECT_GT(nLeftBehind, 0) << "no kill left a temporary file for the next start to remove";
}

TEST_P(SavesTest, AFailingStepIsReportedAndLeavesTheOldFile)
{
    constexpr int MAX_STEPS = 40;
    SaveUndisturbed();
    m_root.Write(GetParam().pszPath, m_strOld);

    int nStep = 0;
    for (; nStep < MAX_STEPS && File() == m_strOld; ++nStep)
    {
        const auto expectReported = [this](bool bSaved) {
            // A reported failure is accepted in any case, but a reported success needs the new
            // file in place.
            EXPECT_TRUE(!bSaved || File() == m_strNew) << "a lost save passed for a success";
        };
        EXPECT_EQ(Save([=] { DiskFaults::Arm(DiskFaults::Kind::Error, nStep); }, expectReported), 0) << nStep;
        EXPECT_THAT(TemporaryFiles(), testing::IsEmpty()) << "failed at step " << nStep;
    }
    EXPECT_EQ(File(), m_strNew);
    // With one write, one fsync and one rename, steps 0 to 2 fail; at step 3 nothing is left to
    // hit, the save goes through, and nStep ends at 4.
    EXPECT_GT(nStep, 3) << "write, fsync and rename have not all failed";
}

INSTANTIATE_TEST_SUITE_P(, SavesTest, testing::ValuesIn(STORES),
                         [](const testing::TestParamInfo<Store>& store) { return store.param.pszName; });

} // namespace
