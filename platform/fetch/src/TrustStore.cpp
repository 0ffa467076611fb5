#include "TrustStore.h"

#include <kva/DeviceFiles.h>
#include <misc/FileList.h>

#include <openssl/err.h>
#include <openssl/x509_vfy.h>

#include <map>
#include <mutex>

namespace fetch
{
namespace
{

using ContentByPath = std::map<std::string, std::string>;

ContentByPath ReadAuthorities(const std::string& strFolder)
{
    std::list<std::string> paths;
    CommonAPI_FindFilesInDirectory(&paths, strFolder, "", true, true);

    ContentByPath files;
    for (const std::string& strPath : paths)
    {
        // The phone's own certificates may lie here too, and vouch for no server. They come with their key.
        std::optional<std::string> content = DeviceFiles::Read(strPath);
        if (content && content->find("PRIVATE KEY-----") == content->npos)
            files[strPath] = std::move(*content);
    }
    return files;
}

/// File by file, so that they need no hashed names and a damaged one does not spoil the others.
std::shared_ptr<X509_STORE> BuildStore(const ContentByPath& files)
{
    std::shared_ptr<X509_STORE> pStore(X509_STORE_new(), X509_STORE_free);
    X509_STORE_set_flags(pStore.get(), X509_V_FLAG_PARTIAL_CHAIN);
    for (const auto& file : files)
        X509_STORE_load_file(pStore.get(), DeviceFiles::HostPath(file.first).c_str());
    ERR_clear_error();
    return pStore;
}

} // namespace

std::shared_ptr<X509_STORE> TrustStoreOf(const std::string& strFolder)
{
    static std::mutex s_mutex;
    static ContentByPath s_files;
    static std::shared_ptr<X509_STORE> s_pStore;

    const std::lock_guard lock(s_mutex);
    if (ContentByPath files = ReadAuthorities(strFolder); s_pStore == nullptr || files != s_files)
    {
        s_pStore = BuildStore(files);
        s_files = std::move(files);
    }
    return s_pStore;
}

} // namespace fetch
