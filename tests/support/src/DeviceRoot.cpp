/*
 * Gives a test a throwaway directory that stands in for the device's file system. The constructor
 * creates it, puts its path in PHONE_ROOT and fills it; tests then read and write by device path
 * through DeviceFiles. Once one instance has been shared, later instances adopt its folder, and
 * their destructors leave it in place.
 */
#include <testsupport/DeviceRoot.h>

#include <testsupport/BuildTree.h>

#include <kva/DeviceFiles.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace
{

/// Built before any library's singleton and so destroyed after them: it clears away what they save on exit.
struct Leftovers
{
    ~Leftovers()
    {
        std::error_code error;
        for (const std::string& strFolder : folders)
            fs::remove_all(strFolder, error);
    }

    std::vector<std::string> folders;
} g_leftovers;

const DeviceRoot* g_pShared = nullptr;

} // namespace

DeviceRoot::DeviceRoot() : m_strFolder(fs::temp_directory_path() / "phone-test-XXXXXX")
{
    if (g_pShared != nullptr)
    {
        m_strFolder = g_pShared->m_strFolder;
        return;
    }
    // mkdtemp overwrites the six X characters in place, so m_strFolder holds the real name from
    // here on.
    if (mkdtemp(m_strFolder.data()) == nullptr)
    {
        std::perror(m_strFolder.c_str());
        std::abort();
    }
    // Noted for a second removal at exit, since singletons may write into the folder after this
    // object has gone.
    g_leftovers.folders.push_back(m_strFolder);
    setenv("PHONE_ROOT", m_strFolder.c_str(), 1);

    if (const std::string strImage = SourcePath("device"); fs::exists(strImage))
        fs::copy(strImage, m_strFolder, fs::copy_options::recursive);
    for (const char* pszFolder : {"/config", "/data", "/tmp"})
        DeviceFiles::MakeFolders(pszFolder);
}

DeviceRoot::~DeviceRoot()
{
    if (g_pShared != nullptr && g_pShared != this)
        return;
    g_pShared = nullptr;
    // The error_code overload reports trouble without throwing, which a destructor must not do.
    std::error_code error;
    fs::remove_all(m_strFolder, error);
}

void DeviceRoot::ShareWithChildren() const
{
    g_pShared = this;
}

void DeviceRoot::Write(std::string_view path, std::string_view content) const
{
    DeviceFiles::MakeFolders(DeviceFiles::FolderOf(path));
    EXPECT_TRUE(DeviceFiles::Replace(path, content)) << "cannot write " << path;
}

std::string DeviceRoot::Read(std::string_view path) const
{
    // A file that cannot be read gives the same empty string as an empty file.
    return DeviceFiles::Read(path).value_or("");
}
