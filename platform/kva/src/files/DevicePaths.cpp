/*
 * Turns device paths into host paths below the folder named by PHONE_ROOT. Normalize() decides
 * what a valid path is, and its empty result for a bad one passes unchanged through HostPath() and
 * FolderOf().
 */
#include <kva/DeviceFiles.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace DeviceFiles
{

std::string Root()
{
    const char* pszRoot = std::getenv("PHONE_ROOT");
    std::string strRoot = pszRoot != nullptr ? pszRoot : "";
    // The paths appended to this start with '/', so "/img/" becomes "/img", and "/" becomes "".
    while (strRoot.ends_with('/'))
        strRoot.pop_back();
    return strRoot;
}

std::string NoPhoneImageReason()
{
    // Where a phone's image is installed.
    constexpr char IMAGE_FOLDER[] = "/phone";
    if (IsFolder(IMAGE_FOLDER))
        return {};

    const std::string strRoot = Root();
    const std::string strWhere = strRoot.empty() ? "'/' (PHONE_ROOT is unset or empty)" : "PHONE_ROOT=" + strRoot;
    return "the device root " + strWhere + " holds no phone image (" + IMAGE_FOLDER + " is missing)";
}

std::string Normalize(std::string_view path)
{
    if (path.empty() || path.find('\0') != std::string_view::npos)
        return {};

    std::string strResult;
    while (!path.empty())
    {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), name.size() + 1));

        // A ".." at the top stays there: "/a/../../b" gives "/b". The test for empty is needed, as
        // rfind() would give npos and resize() would throw.
        if (name == "..")
            strResult.resize(strResult.empty() ? 0 : strResult.rfind('/'));
        else if (!name.empty() && name != ".")
            strResult.append("/").append(name);
    }
    return strResult.empty() ? "/" : strResult;
}

std::string HostPath(std::string_view path)
{
    const std::string strPath = Normalize(path);
    // An invalid path stays empty, or it would name the root folder itself.
    return strPath.empty() ? strPath : Root() + strPath;
}

std::string FolderOf(std::string_view path)
{
    const std::string strPath = Normalize(path);
    return strPath.empty() ? strPath : Normalize(strPath + "/..");
}

} // namespace DeviceFiles

const char* KVA_MiscHelper::pathGetFileNamePos(const char* pszPath)
{
    if (pszPath == nullptr)
        return "";
    const char* pszSlash = std::strrchr(pszPath, '/');
    return pszSlash != nullptr ? pszSlash + 1 : pszPath;
}
