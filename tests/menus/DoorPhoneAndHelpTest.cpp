#include "MenuFixture.h"

#include <extras/ApplicationApi.h>
#include <extras/DoorPhoneController.h>
#include <guide/Help.h>
#include <kva/DeviceFiles.h>
#include <misc/FileList.h>

namespace
{

class DoorPhones : public MenuFixture
{
protected:
    static constexpr char LIST_FILE[] = "/config/data/doorphonedata.xml";

    static bool Store(const DoorPhoneData& data, const char* pszAction = "OpenSubPage(door_phone_setting_1)")
    {
        return NS_DOORPHONE::CDoorPhoneController::GetInstance()->SetDoorPhoneDataByClickAction(data, pszAction);
    }
};

TEST_F(DoorPhones, ThePageStoresAnEntryAndEditsItInPlace)
{
    StartPhone();
    Menus().DoAction("OpenPage(door_phone_list.xml)");
    Open("Door Phone 1");
    for (const auto& [pszRow, pszText] :
         {std::pair("Display Name", "Gate"), {"Phone Number", "1001"}, {"Unlock PIN", "4*2#"}})
    {
        MoveTo(pszRow);
        Enter(pszText);
    }
    Shot("door-phone");
    PressSoftKey("Save");
    EXPECT_THAT(Root().Read(LIST_FILE),
                HasSubstr(R"(<item id_name="Door Phone 1" device_model="3" display_name="Gate" phone_number="1001" )"
                          R"(unlock_pin="4*2#" send_audio="1" send_video="0" full_screen="0")"));
    EXPECT_THAT(application_FindDoorPhoneByNumber("1001"), Pointee(Field(&DoorPhoneData::strDisplayName, "Gate")));
    for (const char* pszOther : {"01001", "100", "1001 ", "1001@pbx", static_cast<const char*>(nullptr)})
        EXPECT_EQ(application_FindDoorPhoneByNumber(pszOther), nullptr);
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_DOOR_PHONE);
    EXPECT_THAT(application_FindDoorPhoneByNumber("1001"),
                Pointee(FieldsAre("Door Phone 1", 3, "Gate", "1001", "4*2#", false, true, false)));

    EXPECT_TRUE(Store({.strPhoneNumber = "1002"}));
    EXPECT_TRUE(Store({.strPhoneNumber = "1003"}));
    EXPECT_FALSE(Store({.strPhoneNumber = "1004"}, "OpenSubPage(door_phone)"));
    EXPECT_THAT(Root().Read(LIST_FILE), AllOf(HasSubstr("1003"), Not(ContainsRegex("100[124]"))));
    EXPECT_FALSE(Log().Contains("4*2#"));

    EXPECT_TRUE(Store({.strIdName = "Mine", .strPhoneNumber = "1009"}, "OpenSubPage(door_phone_setting_5)"));
    EXPECT_THAT(Root().Read(LIST_FILE), AllOf(HasSubstr(R"(id_name="Door Phone 5")"), Not(HasSubstr("Mine"))));
    DoorPhoneData kept{.strDisplayName = "kept"};
    EXPECT_FALSE(NS_DOORPHONE::CDoorPhoneController::GetInstance()->GetDoorPhoneDataByClickAction(
        &kept, "OpenSubPage(door_phone_setting_2)"));
    EXPECT_EQ(kept.strDisplayName, "kept");
}

TEST_F(DoorPhones, ThePhotoIsTheIconAsItWasAtTheFirstCall)
{
    StartPhone();
    EXPECT_STREQ(application_GetDoorPhonePhoto(), "");
    application_SetDefaultIcon(APPLICATION_ICON_DOOR_PHONE, "/phone/resource/door.png");
    EXPECT_EQ(application_GetDefaultIcon(APPLICATION_ICON_DOOR_PHONE), "/phone/resource/door.png");
    EXPECT_STREQ(application_GetDoorPhonePhoto(), "");
}

TEST_F(DoorPhones, CallsAloneKeepTheListUpToDate)
{
    EXPECT_EQ(application_FindDoorPhoneByNumber("7"), nullptr);
    Root().Write(LIST_FILE, R"(<DoorPhone><item phone_number="7" display_name="First" full_screen="2" send_video="1"/>
                               <item phone_number="7"/><other phone_number="8"/><item unlock_pin="1"/></DoorPhone>)");
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_DOOR_PHONE + 1);
    EXPECT_EQ(application_FindDoorPhoneByNumber("7"), nullptr);

    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_DOOR_PHONE);
    EXPECT_THAT(application_FindDoorPhoneByNumber("7"),
                Pointee(FieldsAre("", 0, "First", "7", "", false, false, true)));
    EXPECT_NE(application_FindDoorPhoneByNumber("8"), nullptr);
    EXPECT_EQ(application_FindDoorPhoneByNumber(""), nullptr);
}

class HelpPages : public MenuFixture
{
protected:
    static constexpr char FOLDER[] = "/phone/resource/help/";

    void ReplacePictures(std::initializer_list<const char*> names)
    {
        std::list<std::string> listShipped;
        CommonAPI_FindFilesInDirectory(&listShipped, FOLDER, "", true);
        for (const std::string& strPath : listShipped)
            DeviceFiles::Remove(strPath);
        for (const char* pszName : names)
            Root().Write(JoinPath(FOLDER, pszName), "");
    }

    static std::string Turn(bool (*pfnTurn)(HelpFileData*, bool), bool bWrap)
    {
        HelpFileData page;
        return pfnTurn(&page, bWrap) ? page.m_strPath.substr(sizeof(FOLDER) - 1) : "none";
    }
};

TEST_F(HelpPages, AreThePicturesInByteOrder)
{
    ReplacePictures({"b.png", "a.jpg", "C.bmp", "notes.txt", "d.jpeg.bak"});
    HelpFileData first;
    EXPECT_EQ(Help_GetFileCount(), 3);
    ASSERT_TRUE(Help_GetFirstFile(&first));
    EXPECT_THAT(first.m_strPath, EndsWith("/C.bmp"));
    EXPECT_EQ(Turn(Help_GetPrevFile, false), "C.bmp");
    for (const char* pszName : {"a.jpg", "b.png", "C.bmp"})
        EXPECT_EQ(Turn(Help_GetNextFile, true), pszName);
    EXPECT_EQ(Turn(Help_GetPrevFile, true), "b.png");
    EXPECT_EQ(Turn(Help_GetNextFile, false), "b.png");

    Help_SetCurrentFileIndex(-5);
    EXPECT_EQ(Help_GetCurrentFileIndex(), 0);
    Help_SetCurrentFileIndex(7);
    EXPECT_FALSE(Help_GetNextFile(nullptr, true));
    EXPECT_EQ(Help_GetCurrentFileIndex(), 2);

    HelpFileListData window{.m_nIndexFrom = 1, .m_nCountToGet = 5};
    ASSERT_TRUE(Help_GetFileList(&window));
    EXPECT_THAT(window.m_listFile, SizeIs(2));
    EXPECT_EQ(window.m_nTotalCount, 3);
}

TEST_F(HelpPages, EndingsCountWhateverTheirCase)
{
    ReplacePictures({"y.Png", "Z.JPEG", "x.BMP.old"});
    EXPECT_EQ(Help_GetFileCount(), 2);
}

TEST_F(HelpPages, WithoutPicturesThereIsNoPage)
{
    ReplacePictures({});
    StartPhone();
    EXPECT_EQ(Turn(Help_GetNextFile, false), "none");
    EXPECT_EQ(Turn(Help_GetPrevFile, true), "none");
    EXPECT_FALSE(Menus().DoAction("OpenPage(help_list.xml)"));
    EXPECT_EQ(TopDialog(), IDLE_SCREEN);
}

TEST_F(HelpPages, TheScreenTurnsThePages)
{
    StartPhone();
    PressSoftKey("Menu");
    Open("Help");
    Shot("help");
    Press(PHONE_KEY_LEFT);
    EXPECT_EQ(Help_GetCurrentFileIndex(), Help_GetFileCount() - 1);
    PressSoftKey("Next");
    EXPECT_EQ(Help_GetCurrentFileIndex(), 0);
    PressSoftKey("Back");
    EXPECT_EQ(Title(), "Menu");
}

} // namespace
