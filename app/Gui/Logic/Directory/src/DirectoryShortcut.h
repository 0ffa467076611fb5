#pragma once

#include <contacts/ContactData.h>

#include <vector>

namespace NS_DIRECTORY
{

/// The sources on the directory's front page, as favorite_setting.xml orders them. GUI thread only.
class CDirectoryShortcut
{
public:
    static CDirectoryShortcut& GetInstance();

    /// False, leaving no source, when the file cannot be read.
    bool ReloadConfigure();
    /// Reads the file first, so an edit shows without any message.
    bool GetShortcutList(DirShortcutListData* pPage);

private:
    struct ItemData
    {
        std::string m_strIdName;
        int m_nPriority;
    };

    std::vector<ItemData> m_vecItem; ///< by priority, and in the file's order where that is equal
};

/// Reads the sources again and tells the screens.
void ReloadDirectorySources();

} // namespace NS_DIRECTORY
