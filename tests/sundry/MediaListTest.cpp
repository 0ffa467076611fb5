#include "SundryFixture.h"

#include <kva/DeviceFiles.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <sundry/CommonUnits.h>
#include <sundry/MediaLists.h>
#include <sundry/PathHider.h>

using namespace testing;

namespace
{

const std::string SYSTEM_RINGS = "/phone/resource/sysdata/sound/";
const std::string USER_RINGS = "/data/userdata/sound/";
const std::string DEFAULT_WALLPAPER = "/phone/resource/sys-res/image/Default.jpg";

class MediaLists : public SundryFixture
{
protected:
    std::string Put(const std::string& strPath)
    {
        Root().Write(strPath, "media");
        return strPath;
    }

    static std::list<std::string> Rings()
    {
        RingFileListData list;
        EXPECT_TRUE(CommonUnits_GetRingFileList(&list));
        return list.m_listData;
    }
};

TEST_F(MediaLists, RingsAreOrderedByFolderAndThenByBytes)
{
    DeviceFiles::RemoveTree(SYSTEM_RINGS);
    const std::vector<std::string> expected = {Put(SYSTEM_RINGS + "Ring10.wav"), Put(SYSTEM_RINGS + "Ring2.wav"),
                                               Put("/phone/resource/vardata/sound/A.wav"), Put(USER_RINGS + "Z.wav"),
                                               Put(USER_RINGS + "a.wav")};
    Put(USER_RINGS + "notes.txt");
    EXPECT_THAT(Rings(), ElementsAreArray(expected));

    EXPECT_EQ(CommonUnits_AddRing("/a/stray.wav"), 5);
    EXPECT_EQ(CommonUnits_AddRing(USER_RINGS + "B.wav"), 3);
    EXPECT_EQ(CommonUnits_AddRing(USER_RINGS + "B.wav"), -1);
    EXPECT_EQ(CommonUnits_AddRing(""), -1);
    EXPECT_FALSE(CommonUnits_IsRingExist(USER_RINGS + "B.wav"));
    EXPECT_TRUE(CommonUnits_IsRingExist(USER_RINGS + "a.wav"));
    EXPECT_EQ(CommonUnits_GetRingFileByIndex(7), "");

    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_RING_FILES);
    EXPECT_THAT(Rings(), ElementsAreArray(expected));
    EXPECT_EQ(CommonUnits_GetDefaultRingFolder(), SYSTEM_RINGS);
    EXPECT_EQ(CommonUnits_GetUserUploadRingFolder(), USER_RINGS);
}

TEST_F(MediaLists, OnlyListedFilesInWritableFoldersAreDeleted)
{
    const std::string strOwn = Put(USER_RINGS + "own.wav");
    const std::string strChosen = Put(USER_RINGS + "zz.wav");
    CommonUnits_SetDefaultRingPath(static_cast<int>(Rings().size()) - 1);
    ASSERT_EQ(CommonUnits_GetDefaultRingPath(), strChosen);

    const std::string strClimbing = USER_RINGS + "../../../config/user/user.ini";
    for (const std::string& strPath : {Put("/tmp/stray.wav"), strClimbing, USER_RINGS + "gone.wav"})
        ASSERT_GE(CommonUnits_AddRing(strPath), 0);

    const std::pair<std::string, int> cases[] = {
        {strOwn, MEDIA_REMOVED},
        {SYSTEM_RINGS + "Ring1.wav", MEDIA_REMOVE_REFUSED},
        {strChosen, MEDIA_REMOVE_REFUSED},
        {Put(USER_RINGS + "unlisted.wav"), MEDIA_REMOVE_REFUSED},
        {"/tmp/stray.wav", MEDIA_REMOVE_BAD_PATH},
        {strClimbing, MEDIA_REMOVE_BAD_PATH},
    };
    for (const auto& [strPath, nResult] : cases)
    {
        EXPECT_EQ(CommonUnits_RemoveRing(strPath), nResult) << strPath;
        EXPECT_EQ(DeviceFiles::Exists(strPath), nResult != MEDIA_REMOVED) << strPath;
    }
    EXPECT_EQ(CommonUnits_RemoveRing(USER_RINGS + "gone.wav"), MEDIA_REMOVE_FAILED);
    EXPECT_THAT(Rings(), AllOf(Contains(USER_RINGS + "gone.wav"), Not(Contains(strOwn))));
}

TEST_F(MediaLists, APhotoInAReadOnlyFolderIsKept)
{
    const std::string strSystem = Put("/phone/resource/sysdata/ePhoto/a.jpg");
    const std::string strOwn = Put("/data/userdata/ePhoto/b.jpg");
    const std::string strDisguised = "/tmp/.." + strSystem;
    CommonUnits_AddPhoto(strDisguised);

    EXPECT_EQ(CommonUnits_RemovePhoto(strSystem), MEDIA_REMOVE_REFUSED);
    EXPECT_EQ(CommonUnits_RemovePhoto(strDisguised), MEDIA_REMOVE_BAD_PATH);
    EXPECT_TRUE(DeviceFiles::Exists(strSystem));
    EXPECT_EQ(CommonUnits_RemovePhoto(""), MEDIA_REMOVE_BAD_PATH);
    EXPECT_EQ(CommonUnits_RemovePhoto(strOwn), MEDIA_REMOVED);
    EXPECT_EQ(CommonUnits_RemovePhoto(strOwn), MEDIA_REMOVE_REFUSED);
}

TEST_F(MediaLists, TheCurrentWallpaperFallsBackToTheDefault)
{
    const std::string strOwn = Put("/data/userdata/wallpaper/own.png");
    EXPECT_EQ(CommonUnits_GetWallpaperByIndex(0), DEFAULT_WALLPAPER);
    EXPECT_TRUE(DeviceFiles::Exists(DEFAULT_WALLPAPER));
    EXPECT_EQ(configParser_GetConfigString(cfg::CurrentWallpaper), "Default:Default.jpg");
    EXPECT_EQ(Notifications().Last(CU_NOTIFY_WALLPAPER_CHANGED).ExtraText(), DEFAULT_WALLPAPER);
    EXPECT_EQ(CommonUnits_RemoveWallpaper(DEFAULT_WALLPAPER), MEDIA_REMOVE_BAD_PATH);

    configParser_SetConfigString(cfg::CurrentWallpaper, "Config:own.png");
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_WALLPAPER, 0);
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_WALLPAPER, 1);
    EXPECT_EQ(Notifications().Count(CU_NOTIFY_WALLPAPER_CHANGED), 2U);
    EXPECT_EQ(Notifications().Last(CU_NOTIFY_WALLPAPER_CHANGED).ExtraText(), strOwn);

    EXPECT_EQ(CommonUnits_RemoveWallpaper(strOwn), MEDIA_REMOVED);
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_WALLPAPER, 1);
    EXPECT_EQ(configParser_GetConfigString(cfg::CurrentWallpaper), "Default:Default.jpg");
}

TEST_F(MediaLists, ContactImagesComeInPagesBehindTheDefault)
{
    const std::string strA = Put("/data/userdata/contact-image/a.png");
    const std::string strB = Put("/data/userdata/contact-image/b.png");
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_CONTACT_IMAGES);

    const auto page = [](int nFrom, int nCount) {
        ContactImageListData list{{}, nFrom, nCount};
        CommonUnits_GetContactImageList(&list);
        return list.m_listData;
    };
    EXPECT_THAT(page(0, 2), ElementsAre(DEFAULT_CONTACT_IMAGE, strA));
    EXPECT_THAT(page(2, 2), ElementsAre(strB));
    EXPECT_THAT(page(3, 2), IsEmpty());
    EXPECT_EQ(CommonUnits_GetImagePathByIndex(0), "");
    EXPECT_EQ(CommonUnits_GetImagePathByIndex(2), strB);
    EXPECT_EQ(CommonUnits_AddContactImage(strB), 0);
    EXPECT_EQ(CommonUnits_RemoveContactImage(DEFAULT_CONTACT_IMAGE), MEDIA_REMOVE_REFUSED);
}

TEST_F(MediaLists, APageOfContactImagesLogsEveryEntryUpToItsLastWithItsSortPrefix)
{
    const std::string strA = Put("/data/userdata/contact-image/a.png");
    const std::string strB = Put("/data/userdata/contact-image/b.png");
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_CONTACT_IMAGES);
    // A path in no folder of the list file sorts after them all, under "Z_".
    const std::string strStray = Put("/tmp/stray.png");
    ASSERT_EQ(CommonUnits_AddContactImage(strStray), 3);

    // The page's pictures, then the lines that it logged.
    const auto pageAndLog = [this](int nFrom, int nCount) {
        Log().Clear();
        ContactImageListData list{{}, nFrom, nCount};
        EXPECT_TRUE(CommonUnits_GetContactImageList(&list));
        std::vector<std::string> vecSeen(list.m_listData.begin(), list.m_listData.end());
        for (const LogCapture::Line& line : Log().Lines())
        {
            if (line.strText.starts_with("Contact image:"))
                vecSeen.push_back(std::to_string(line.nModule) + " " + std::to_string(line.nLevel) + " " +
                                  line.strText);
        }
        return vecSeen;
    };
    // The user's folder is the third of the list file, so its pictures sort under "C_".
    const std::string strLine = "22 6 Contact image: path with mask is ";
    EXPECT_THAT(pageAndLog(2, 1), ElementsAre(strB, strLine + "@_" + DEFAULT_CONTACT_IMAGE, strLine + "C_" + strA,
                                              strLine + "C_" + strB));
    EXPECT_THAT(pageAndLog(3, 1), ElementsAre(strStray, strLine + "@_" + DEFAULT_CONTACT_IMAGE, strLine + "C_" + strA,
                                              strLine + "C_" + strB, strLine + "Z_" + strStray));
}

TEST_F(MediaLists, TheListFileDecidesTheFoldersAndTheirOrder)
{
    Root().Write(
        "/phone/resource/mediafile/ring_file_list.xml",
        R"(<RootRing><Folder filter=".wav"><Item path="Config:" can_read="1" can_write="1"/>)"
        R"(<Other path="phone/resource/vardata/sound/" can_read="1"/><Item path="Booked:"/></Folder></RootRing>)");
    const std::string strBooked = Put("/phone/resource/vardata/sound/A.wav");
    const std::string strOwn = Put(USER_RINGS + "Z.wav");
    Put(SYSTEM_RINGS + "Ring5.wav");

    EXPECT_THAT(Rings(), ElementsAre(strOwn, strBooked));
    EXPECT_EQ(CommonUnits_GetDefaultRingFolder(), "/phone/resource/vardata/sound/");
    EXPECT_EQ(CommonUnits_GetUserUploadRingFolder(), "/");
    EXPECT_EQ(CommonUnits_RemoveRing(strBooked), MEDIA_REMOVE_REFUSED);
    EXPECT_FALSE(CommonUnits_IsRingCanRemove(strBooked));
    EXPECT_TRUE(CommonUnits_IsRingCanRemove(strOwn));
}

TEST_F(MediaLists, ADamagedListFileLeavesTheListEmpty)
{
    Root().Write("/phone/resource/mediafile/ring_file_list.xml", "<RootRing><Folder><Item path=");
    EXPECT_THAT(Rings(), IsEmpty());
    EXPECT_EQ(CommonUnits_GetDefaultRingFolder(), "");
}

TEST_F(MediaLists, TheDefaultThemeComesFirst)
{
    Put("/phone/resource/theme/Amber/theme.xml");
    ThemeListData themes;
    ASSERT_TRUE(CommonUnits_GetThemeList(&themes));
    EXPECT_EQ(CommonUnits_GetThemePathByIndex(0), "/phone/resource/theme/default");
    EXPECT_EQ(CommonUnits_GetThemePathByIndex(1), "/phone/resource/theme/Amber");
    EXPECT_EQ(CommonUnits_GetThemePathByIndex(static_cast<int>(themes.m_listData.size())), "");
}

TEST(PathHider, ConvertsInPlaceByTheKindOfFile)
{
    const std::tuple<PHFileType, std::string, std::string> cases[] = {
        {PH_RING, SYSTEM_RINGS + "Ring1.wav", "Resource:Ring1.wav"},
        {PH_PHOTO, "/phone/resource/vardata/ePhoto/a.jpg", "Booked:a.jpg"},
        {PH_WALLPAPER, "/data/userdata/wallpaper/", "Config:"},
        {PH_CONTACT_IMAGE, "/phone/resource/default/a.png", "Default:a.png"},
        {PH_PHOTO, "Default:a.png", "Default:a.png"},
        {PH_WALLPAPER, SYSTEM_RINGS + "Ring1.wav", SYSTEM_RINGS + "Ring1.wav"},
        {PH_RING, USER_RINGS + "deep/a.wav", USER_RINGS + "deep/a.wav"},
        {static_cast<PHFileType>(5), "Config:a", "Config:a"},
    };
    for (const auto& [eType, strReal, strHidden] : cases)
    {
        std::string strPath = strReal;
        EXPECT_EQ(CommonUnits_Real2Hide(strPath, eType), strHidden);
        EXPECT_EQ(strPath, strHidden);
        EXPECT_EQ(CommonUnits_Hide2Real(strPath, eType), strReal);
        EXPECT_EQ(strPath, strReal);
    }
    EXPECT_EQ(CommonUnits_GetImageType("/data/userdata/contact-image/x.png"), MEDIA_AREA_CONFIG);
    EXPECT_EQ(CommonUnits_GetImageType("/tmp/x.png"), MEDIA_AREA_NONE);
}

} // namespace
