/*
 * Scales a picture by running an external script and reading the script's verdict from a file.
 * Exec() calls Compress(), which checks the request, has RunScript() start the script and wait for
 * it, and turns the verdict into an error code. That code and the param's `result` stay in the
 * action for whoever receives it afterwards.
 */
#include "ImageCompressAction.h"

#include "BrowserLog.h"

#include <kva/DeviceFiles.h>
#include <misc/Url.h>

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr char SCALE_SCRIPT[] = "/phone/scripts/imageScale.sh";
constexpr char VERDICT_FILE[] = "/tmp/imageScale.out";
constexpr char VERDICT_SCALED[] = "1";
constexpr char VERDICT_TOO_LARGE[] = "2";

/// All runs of the script answer in the same file.
std::mutex g_verdictMutex;

} // namespace

CImageCompressAction::CImageCompressAction(std::string strImageFile, CompressImgParam param)
    : CXMLBrowserAction(LOAD_OPT_COMPRESS), m_strImageFile(std::move(strImageFile)), m_param(std::move(param))
{
}

bool CImageCompressAction::Exec()
{
    m_eErrorCode = Compress();
    m_param.result = m_eErrorCode == COMPRESS_OK;
    // False only for a bad size or a missing picture. A script that fails or rejects the picture
    // still gives true, so the outcome must be read from the error code or `result`.
    return m_eErrorCode != COMPRESS_BAD_SIZE && m_eErrorCode != COMPRESS_NO_FILE;
}

COMPRESS_ERROR CImageCompressAction::Compress() const
{
    if (m_param.width < 1 || m_param.height < 1)
    {
        XB_INFO("Invalid compress param.\n");
        return COMPRESS_BAD_SIZE;
    }

    // Held until the verdict is read, so that no other run can overwrite it in between.
    const std::lock_guard lock(g_verdictMutex);
    if (!DeviceFiles::IsFile(m_strImageFile))
        return COMPRESS_NO_FILE;

    // Without this, a script that does not start or writes nothing would pass on the verdict of
    // the run before. With the file gone, such a run ends as COMPRESS_FAILED.
    DeviceFiles::Remove(VERDICT_FILE);
    RunScript();
    const std::optional<std::string> verdict = DeviceFiles::Read(VERDICT_FILE);
    if (verdict == VERDICT_TOO_LARGE)
    {
        XB_INFO("Too hight of resolution!\n");
        return COMPRESS_RESOLUTION_TOO_HIGH;
    }
    return verdict == VERDICT_SCALED ? COMPRESS_OK : COMPRESS_FAILED;
}

/// The file name is the page's choice, so it must never pass through a command line.
void CImageCompressAction::RunScript() const
{
    std::string words[] = {DeviceFiles::HostPath(SCALE_SCRIPT), DeviceFiles::HostPath(m_strImageFile),
                           std::to_string(m_param.width),       std::to_string(m_param.height),
                           DeviceFiles::HostPath(m_param.path), std::to_string(m_param.limit)};
    // Holds pointers into `words`, which must stay alive and unchanged until the script is
    // spawned.
    std::vector<char*> argv;
    for (std::string& strWord : words)
        argv.push_back(strWord.data());
    argv.push_back(nullptr);

    XB_INFO("system: %s %s\n", SCALE_SCRIPT, UrlForLog(m_strImageFile).c_str());
    pid_t pid = 0;
    if (const int nError = posix_spawn(&pid, argv.front(), nullptr, nullptr, argv.data(), environ); nError != 0)
    {
        XB_WARN("%s: %s\n", SCALE_SCRIPT, std::strerror(nError));
        return;
    }
    // A signal can interrupt the wait, which is then resumed. The exit status is not used, as the
    // verdict file carries the answer.
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR)
        continue;
}
