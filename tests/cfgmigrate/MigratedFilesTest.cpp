/*
 * Checks that the phone's own classes understand the files that cfgmigrate writes. Each test puts
 * old XML files into the data folder, runs the tool with "dev", starts the phone on the result and
 * asks the dial rule, key, door phone or phone book classes for the values. The order matters: the
 * tool has to be done before the phone starts, since what is loaded at start-up would otherwise
 * come from a folder not yet converted.
 */
#include <callcore/DialRuleController.h>
#include <contacts/ContactRemoteModel.h>
#include <extras/DoorPhoneController.h>
#include <keypanel/DssKeyModule.h>
#include <kva/DeviceFiles.h>
#include <phonesupport/PhoneFixture.h>
#include <testsupport/BuildTree.h>
#include <testsupport/ChildProcess.h>

#include <gmock/gmock.h>

namespace
{

/// What the tool writes, read back by the phone's own readers after it has started on it.
class MigratedFiles : public PhoneFixture
{
protected:
    // PhoneFixture is a different base from the other migration tests' fixture, so the gate has to
    // be opened here too.
    MigratedFiles() { DeviceFiles::Remove("/config/version.ini"); }

    void MigrateAndStart(const std::string& strOldName, const std::string& strContent)
    {
        Root().Write("/config/data/" + strOldName, strContent);
        ChildProcess tool({ProgramPath("cfgmigrate"), "dev"});
        ASSERT_EQ(tool.Wait(), 0) << tool.Output();
        StartPhone();
    }

    /// This model has no memory keys of its own, so nothing loads their file at start-up.
    static DssKeyLogicData MemoryKey(int nIndex)
    {
        // A panel of the memory key type is made for each call and filled from the file by hand,
        // so the result depends on the file alone.
        CDssKeyModule panel(DMT_MEMKEY);
        panel.LoadFromFile("/config/data/memkey.xml");
        DssKeyLogicData data;
        EXPECT_TRUE(panel.GetDssKeyAttrib(nIndex, data)) << nIndex;
        return data;
    }
};

TEST_F(MigratedFiles, DialRulesApplyToTheirAccounts)
{
    // Written before the helper runs, so that one run of the tool converts both rule files.
    Root().Write("/config/data/dialnow.xml", "<DialNow><Data DialNowRule='1xx' Account='2'/></DialNow>");
    MigrateAndStart("dialplan.xml", "<DialRule><Data Prefix='9' Replace='00' Account='1'/></DialRule>");
    CDialRuleController* pRules = CDialRuleController::GetControllerInstance();
    pRules->LoadDialRule(DIAL_RULE_ALL);

    std::string strResult;
    // The files count accounts from 1 and these calls from 0: Account='1' answers for index 0 and
    // not for 1, and Account='2' below answers for index 1. The rule 1xx matches "123", each x
    // standing for one digit.
    EXPECT_TRUE(pRules->GetReplaceNumber("9", strResult, 0));
    EXPECT_EQ(strResult, "00");
    EXPECT_FALSE(pRules->GetReplaceNumber("9", strResult, 1));
    EXPECT_TRUE(pRules->IsDialNowNumber("123", 1));
    EXPECT_FALSE(pRules->IsDialNowNumber("123", 0));
}

TEST_F(MigratedFiles, MemoryKeysKeepTheirTypesAndData)
{
    // The position of an item is its key index. The second and third have no ItemData, but must
    // still keep their places and types.
    MigrateAndStart("dsskey.xml", R"(<DssKey>
        <Item Type="Speed Dial"><ItemData Line="1" Value="100" Label="Desk" Extension="*8"/></Item>
        <Item Type="N/A"/><Item Type="BLF List"/></DssKey>)");

    const DssKeyLogicData speedDial = MemoryKey(0);
    EXPECT_EQ(speedDial.eKeyType, DT_SPEED_DIAL);
    EXPECT_EQ(speedDial.strValue, "100");
    EXPECT_EQ(speedDial.strLabel, "Desk");
    EXPECT_EQ(speedDial.strExtension, "*8");
    EXPECT_EQ(speedDial.iLineInFile, 1);
    EXPECT_EQ(MemoryKey(1).eKeyType, DT_NA);
    EXPECT_EQ(MemoryKey(2).eKeyType, DT_BLF_LIST);
}

TEST_F(MigratedFiles, DoorPhonesAreReadWithTheirModel)
{
    MigrateAndStart("doorphonedata.xml", R"(<DoorPhone><item title="Door Phone 1"><DeviceModel>2N</DeviceModel>
        <DisplayName>Front gate</DisplayName><PhoneNumber>700</PhoneNumber><UnlockPIN>12</UnlockPIN></item></DoorPhone>)");

    DoorPhoneData door;
    ASSERT_TRUE(NS_DOORPHONE::CDoorPhoneController::GetInstance()->GetDoorPhoneDataByClickAction(&door, "setting_1"));
    EXPECT_EQ(door.strIdName, "Door Phone 1");
    // The model name 2N is stored as the number 1.
    EXPECT_EQ(door.nDeviceModel, 1);
    EXPECT_EQ(door.strDisplayName, "Front gate");
    EXPECT_EQ(door.strPhoneNumber, "700");
    EXPECT_EQ(door.strUnlockPin, "12");
    // The old file says nothing of these three, so the tool has to write them as switched on.
    EXPECT_TRUE(door.bSendAudio && door.bSendVideo && door.bFullScreen);
}

TEST_F(MigratedFiles, RemotePhoneBooksKeepTheirNames)
{
    MigrateAndStart("remotebook.xml", "<RemotePhoneBook><item name='Office' url=''/><item name='Lab' url=''/>"
                                      "</RemotePhoneBook>");

    NS_DIRECTORY::CContactRemoteModel* pModel = NS_DIRECTORY::CContactRemoteModel::GetInstance();
    EXPECT_EQ(pModel->GetConfiguredItemName(0), "Office");
    EXPECT_EQ(pModel->GetConfiguredItemName(1), "Lab");
    // The tool fills the list up to six entries, so a third one is in the file but is empty, and
    // must not count as configured.
    EXPECT_FALSE(pModel->IsItemConfigured(2));
}

} // namespace
