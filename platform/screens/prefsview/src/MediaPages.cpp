// The pages that choose from a list of files.

#include "SettingsPages.h"

#include <audiopath/RingFile.h>
#include <prefs/DisplayController.h>
#include <prefs/SoundController.h>
#include <prefs/VideoController.h>

using namespace NS_SETTING;

namespace
{

CDisplayController& Pictures()
{
    return *CDisplayController::GetInstance();
}

CSoundController& Rings()
{
    return *CSoundController::GetInstance();
}

/// "Ring1" for "/sound/Ring1.wav", and a folder's own name.
std::string ShortName(std::string strPath)
{
    if (strPath.ends_with('/'))
        strPath.pop_back();
    strPath.erase(0, strPath.rfind('/') + 1);
    return strPath.substr(0, strPath.rfind('.'));
}

/// A row's id is its path. With a current path the rows are radio buttons.
std::vector<ListRow> FileRows(const std::list<std::string>& listPaths, const std::string& strCurrent = {})
{
    std::vector<ListRow> vecRows;
    for (const std::string& strPath : listPaths)
    {
        const ROW_MARK eMark = strCurrent.empty() ? ROW_MARK_NONE : strPath == strCurrent ? ROW_MARK_ON : ROW_MARK_OFF;
        vecRows.push_back({.strText = ShortName(strPath), .eMark = eMark, .strId = strPath});
    }
    return vecRows;
}

std::string ChosenOrDefault(const std::string& strChosen, const std::string& strDefault)
{
    return strChosen.empty() ? strDefault : strChosen;
}

/// The file in use is never offered for deletion.
ListCommand DeleteFileCommand(int (*pfnRemove)(const std::string& strPath), bool (*pfnCanRemove)(const std::string&))
{
    const auto fnAsk = [=](CListPage&, const ListRow& row) {
        Pages_Confirm("Delete this file?", [=, strPath = row.strId] {
            if (pfnRemove(strPath) != MEDIA_REMOVED)
                Pages_ShowNote("Delete failed");
        });
    };
    const auto fnOffered = [=](const ListRow& row) {
        return row.eMark != ROW_MARK_ON && (pfnCanRemove == nullptr || pfnCanRemove(row.strId));
    };
    return {"Delete", fnAsk, true, fnOffered};
}

bool OpenRingTones(const SubMenuData&)
{
    const auto fnRows = [](const std::string&) {
        RingFileListData list;
        Rings().GetRingFileList(&list);
        return FileRows(list.m_listData, GetConfiguredRingFile());
    };
    CListPage& page = Pages_OpenList({
        .strTitle = "Ring Tone",
        .fnRows = fnRows,
        .cmdOpen = {"Select", [](CListPage&, const ListRow& row) { Rings().SetCurrentRingPath(row.strId); }},
        .vecKeys = {{"Play", [](CListPage&, const ListRow& row) { Rings().PlayRing(row.strId); }},
                    DeleteFileCommand([](const std::string& strPath) { return Rings().RemoveStringByPath(strPath); },
                                      CommonUnits_IsRingCanRemove)},
    });
    page.OnClose([] { Rings().StopRing(); });
    return true;
}

ListSpec WallpaperList()
{
    const auto fnRows = [](const std::string&) {
        WallPaperListData list;
        Pictures().GetWallpaperListData(&list);
        return FileRows(list.m_listData,
                        ChosenOrDefault(Pictures().GetCurrentWallpaper(), Pictures().GetDefaultWallpaper()));
    };
    return {
        .strTitle = "Wallpaper",
        .fnRows = fnRows,
        .cmdOpen = {"Select", [](CListPage&, const ListRow& row) { Pictures().SetCurrentWallpaper(row.strId); }},
        .vecKeys = {DeleteFileCommand([](const std::string& strPath) { return Pictures().RemoveWallpaper(strPath); },
                                      CommonUnits_IsWallpaperCanRemove)},
    };
}

ListSpec ThemeList()
{
    const auto fnRows = [](const std::string&) {
        ThemeListData list;
        Pictures().GetThemeListData(&list);
        return FileRows(list.m_listData, ChosenOrDefault(Pictures().GetCurrentTheme(), Pictures().GetDefaultTheme()));
    };
    return {.strTitle = "Theme", .fnRows = fnRows, .cmdOpen = {"Select", [](CListPage&, const ListRow& row) {
                                                                   Pictures().SetCurrentTheme(row.strId);
                                                               }}};
}

ListSpec PhotoList()
{
    const auto fnRows = [](const std::string&) {
        PhotoListData list;
        Pictures().GetPhotoListData(&list);
        return FileRows(list.m_listData);
    };
    return {.strTitle = "Photos",
            .fnRows = fnRows,
            .vecKeys = {DeleteFileCommand([](const std::string& strPath) { return Pictures().RemovePhoto(strPath); },
                                          nullptr)},
            .strEmptyText = "No photos"};
}

ListSpec UsbFileList()
{
    const auto fnRows = [](const std::string&) {
        UsbFileListData list;
        CResourceController::GetInstance()->GetUsbFileListData(&list);
        return FileRows(list.m_listData);
    };
    return {.strTitle = "USB", .fnRows = fnRows, .strEmptyText = "No files"};
}

ListSpec SdFileList()
{
    const auto fnRows = [](const std::string&) {
        SdFileListData list;
        CResourceController::GetInstance()->GetSdFileListData(&list);
        return FileRows(list.m_listData);
    };
    return {.strTitle = "SD Card", .fnRows = fnRows, .strEmptyText = "No files"};
}

} // namespace

void RegisterMediaPages()
{
    Pages_Register("ring_tone", OpenRingTones);
    RegisterList("wallpaper", WallpaperList);
    RegisterList("theme", ThemeList);
    RegisterList("photos", PhotoList);
    RegisterList("usb_files", UsbFileList);
    RegisterList("sd_files", SdFileList);
}
