/*
 * Checks whether a file can serve as a ring and turns the configured ring into a path to play. The
 * check reads the whole file and compares the bytes after its first eight with one fixed WAVE
 * format. A configured name gets a prefix if it is bare and is then converted to a real path; the
 * default ring steps in when the setting or the converted path is empty, or when that path is too
 * long.
 */
#include <audiopath/RingFile.h>

#include <kva/DeviceFiles.h>
#include <misc/Text.h>
#include <paramdb/ConfigParser.h>
#include <sundry/PathHider.h>

namespace
{

using namespace std::string_view_literals;

constexpr size_t RIFF_HEADER_SIZE = 8;
// The sv suffix keeps the embedded zero bytes; built from a plain char pointer, the view would end
// at the first of them.
constexpr std::string_view RING_FORMAT = "WAVEfmt "
                                         "\x12\0\0\0"   // size of the format chunk
                                         "\x07\0"       // µ-law
                                         "\x01\0"       // channels
                                         "\x40\x1f\0\0" // samples per second
                                         "\x40\x1f\0\0" // bytes per second
                                         "\x01\0"sv;    // block alignment

/// "default" and "common" are choices of the settings pages, not files.
bool IsBareFileName(const std::string& strSetting)
{
    return strSetting.find_first_of(":/") == std::string::npos && !EqualsNoCase(strSetting, "default") &&
           !EqualsNoCase(strSetting, "common");
}

} // namespace

bool IsRingFile(const char* pszPath)
{
    if (pszPath == nullptr)
        return false;

    const std::optional<std::string> content = DeviceFiles::Read(pszPath);
    // The size is tested first because substr throws when its start lies past the end.
    return content && content->size() > RIFF_HEADER_SIZE &&
           std::string_view(*content).substr(RIFF_HEADER_SIZE).starts_with(RING_FORMAT);
}

std::string GetConfiguredRingFile()
{
    std::string strPath = configParser_GetConfigString(cfg::CurrentRing);
    if (strPath.empty())
        return DEFAULT_RING_FILE;

    if (IsBareFileName(strPath))
        strPath.insert(0, "Resource:");
    CommonUnits_Hide2Real(strPath, PH_RING);
    return strPath.empty() || strPath.size() >= RING_PATH_LIMIT ? DEFAULT_RING_FILE : strPath;
}
