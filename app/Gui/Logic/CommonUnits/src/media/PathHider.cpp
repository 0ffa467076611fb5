#include <sundry/PathHider.h>

#include "media/MediaFolders.h"

#include <map>
#include <vector>

namespace
{

struct StorageArea
{
    MEDIA_AREA eArea;
    std::string_view alias;
    std::string_view root; ///< Without the leading '/'.
};

constexpr StorageArea STORAGE_AREAS[] = {
    {MEDIA_AREA_RESOURCE, "Resource:", "phone/resource/sysdata/"},
    {MEDIA_AREA_BOOKED, "Booked:", "phone/resource/vardata/"},
    {MEDIA_AREA_CONFIG, "Config:", "data/userdata/"},
};

constexpr std::string_view DEFAULT_ALIAS = "Default:";

struct KindFolders
{
    PHFileType eType;
    std::string_view inEachArea;
    std::string_view defaultFolder;
};

constexpr KindFolders KIND_FOLDERS[] = {
    {PH_CONTACT_IMAGE, "contact-image/", "/phone/resource/default/"},
    {PH_PHOTO, "ePhoto/", ""},
    {PH_RING, "sound/", "/phone/resource/sys-res/sound/"},
    {PH_WALLPAPER, "wallpaper/", "/phone/resource/sys-res/image/"},
};

struct Alias
{
    std::string_view name;
    std::string strFolder;
};

/// The areas in their order, then the default folder. Empty for an unknown type.
std::vector<Alias> BuildAliases(PHFileType eType)
{
    std::vector<Alias> aliases;
    for (const KindFolders& kind : KIND_FOLDERS)
    {
        if (kind.eType != eType)
            continue;
        for (const StorageArea& area : STORAGE_AREAS)
            aliases.push_back({area.alias, std::string("/").append(area.root).append(kind.inEachArea)});
        if (!kind.defaultFolder.empty())
            aliases.push_back({DEFAULT_ALIAS, std::string(kind.defaultFolder)});
    }
    return aliases;
}

/// Built once, since the tables are fixed: each contact read at start asks for them twice.
const std::vector<Alias>& AliasesOf(PHFileType eType)
{
    static const std::map<PHFileType, std::vector<Alias>> s_aliases = [] {
        std::map<PHFileType, std::vector<Alias>> aliases;
        for (const KindFolders& kind : KIND_FOLDERS)
            aliases.emplace(kind.eType, BuildAliases(kind.eType));
        return aliases;
    }();
    static const std::vector<Alias> s_none;
    const auto it = s_aliases.find(eType);
    return it != s_aliases.end() ? it->second : s_none;
}

} // namespace

std::optional<std::string> NS_CU::FindAreaFolder(std::string_view text, PHFileType eType)
{
    for (const Alias& alias : AliasesOf(eType))
    {
        if (alias.name != DEFAULT_ALIAS && text.find(alias.name) != std::string_view::npos)
            return alias.strFolder;
    }
    return std::nullopt;
}

std::string NS_CU::DefaultFolder(PHFileType eType)
{
    for (const KindFolders& kind : KIND_FOLDERS)
    {
        if (kind.eType == eType)
            return std::string(kind.defaultFolder);
    }
    return {};
}

std::string CommonUnits_Real2Hide(std::string& strPath, PHFileType eType)
{
    for (const Alias& alias : AliasesOf(eType))
    {
        // A file in a sub-folder keeps its real path.
        if (strPath.starts_with(alias.strFolder) && strPath.find('/', alias.strFolder.size()) == std::string::npos)
            return strPath.replace(0, alias.strFolder.size(), alias.name);
    }
    return strPath;
}

std::string CommonUnits_Hide2Real(std::string& strPath, PHFileType eType)
{
    for (const Alias& alias : AliasesOf(eType))
    {
        if (strPath.starts_with(alias.name))
            return strPath.replace(0, alias.name.size(), alias.strFolder);
    }
    return strPath;
}

int CommonUnits_GetImageType(const std::string& strPath)
{
    for (const StorageArea& area : STORAGE_AREAS)
    {
        if (strPath.find(area.root) != std::string::npos)
            return area.eArea;
    }
    return MEDIA_AREA_NONE;
}
