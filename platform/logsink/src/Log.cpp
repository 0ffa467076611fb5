/*
 * Filters log lines by the level of their module, makes each a single line and passes it to the
 * writer callback or, without one, to a descriptor that starts as standard error and can be
 * switched to a file. The levels are atomics, so the filter needs no lock; the output mutex guards
 * the writer and the descriptor and keeps lines apart. New levels are worked out in a copy and
 * stored only once the whole text has been accepted.
 */
#include <logsink/Log.h>

#include "LogFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace
{

constexpr int MODULE_COUNT = 128;
constexpr size_t MAX_LINE_LENGTH = 4096;
constexpr const char* LEVEL_NAMES[] = {"emergency", "alert", "critical", "error", "warning", "notice", "info", "debug"};

/// Relative to the default level, so that the zeros of a fresh process need no set-up. The last entry serves the
/// module numbers that have none of their own.
std::array<std::atomic<int>, MODULE_COUNT + 1> g_levels;
constexpr int DEFAULT_LEVEL = APP_LOG_WARNING;

std::mutex g_outputMutex;
AppLogWriter g_pWriter = nullptr;
int g_nOutput = STDERR_FILENO;

std::string_view Trim(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // For a blank text the search finds nothing, and npos + 1 wraps to 0, which gives an empty
    // result.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::optional<int> ParseNumber(std::string_view text)
{
    int nValue = 0;
    const auto [pEnd, error] = std::from_chars(text.data(), text.data() + text.size(), nValue);
    // The number must fill the whole text and not be negative: "7x", "-1" and "" all give nothing.
    return error == std::errc() && pEnd == text.data() + text.size() && nValue >= 0 ? std::optional(nValue)
                                                                                    : std::nullopt;
}

/// A bare level stands for every module.
bool ApplyItem(std::string_view item, std::array<int, MODULE_COUNT + 1>& levels)
{
    const size_t uEquals = item.find('=');
    const bool bBare = uEquals == std::string_view::npos;
    const std::string_view module = bBare ? "ANY" : Trim(item.substr(0, uEquals));
    const std::optional<int> level = ParseNumber(Trim(bBare ? item : item.substr(uEquals + 1)));
    if (!level)
        return false;

    if (module == "ANY")
    {
        // This also overwrites earlier items of the same list: "22=7,ANY=3" leaves module 22 at 3,
        // while "ANY=3,22=7" leaves it at 7.
        levels.fill(*level - DEFAULT_LEVEL);
        return true;
    }

    const std::optional<int> number = ParseNumber(module);
    if (!number || *number >= MODULE_COUNT)
        return false;
    levels[static_cast<size_t>(*number)] = *level - DEFAULT_LEVEL;
    return true;
}

/// Text from the network ends up in the log; it must not forge lines or drive a terminal.
void MakeOneLine(std::string& strLine)
{
    strLine.erase(strLine.find_last_not_of("\r\n") + 1);
    // The lambda takes an unsigned char so that UTF-8 bytes from 0x80 up do not count as negative
    // and turn into spaces.
    std::replace_if(
        strLine.begin(), strLine.end(), [](unsigned char c) { return c < ' ' && c != '\t'; }, ' ');
}

} // namespace

bool app_log_enabled(int nModule, int nLevel)
{
    // Module 99 reads its own entry; 200 and -1 both read the shared entry 128.
    const auto uIndex = static_cast<size_t>(nModule >= 0 && nModule < MODULE_COUNT ? nModule : MODULE_COUNT);
    // An untouched entry is 0 and passes levels up to 4. A module set to 7 holds 3, so levels up
    // to 4 + 3 pass.
    return nLevel <= DEFAULT_LEVEL + g_levels[uIndex].load(std::memory_order_relaxed);
}

void app_log(int nModule, int nLevel, const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    app_vlog(nModule, nLevel, pszFormat, args);
    va_end(args);
}

void app_vlog(int nModule, int nLevel, const char* pszFormat, va_list args)
{
    if (!app_log_enabled(nModule, nLevel))
        return;

    char szText[MAX_LINE_LENGTH] = "";
    // Longer text is cut to 4095 characters and the terminating zero.
    std::vsnprintf(szText, sizeof szText, pszFormat, args);
    std::string strLine = szText;
    MakeOneLine(strLine);

    // Held during the writer's call too, so a writer that logged would try to lock this mutex a
    // second time.
    const std::lock_guard lock(g_outputMutex);
    if (g_pWriter != nullptr)
        return g_pWriter(nModule, nLevel, strLine.c_str());

    const char* pszLevel = LEVEL_NAMES[std::clamp<int>(nLevel, APP_LOG_EMERGENCY, APP_LOG_DEBUG)];
    dprintf(g_nOutput, "[%d] %s: %s\n", nModule, pszLevel, strLine.c_str());
}

bool app_log_set_levels(const char* pszSpecification)
{
    if (pszSpecification == nullptr)
        return false;

    std::array<int, MODULE_COUNT + 1> levels;
    std::copy(g_levels.begin(), g_levels.end(), levels.begin());

    const std::string_view list = pszSpecification;
    // The bound includes the size so that an empty last item is still parsed and refused, as in
    // "22=7," or an empty text.
    for (size_t uStart = 0; uStart <= list.size();)
    {
        const size_t uEnd = std::min(list.find(',', uStart), list.size());
        if (!ApplyItem(list.substr(uStart, uEnd - uStart), levels))
            return false;
        uStart = uEnd + 1;
    }

    std::copy(levels.begin(), levels.end(), g_levels.begin());
    return true;
}

void app_log_set_writer(AppLogWriter pWriter)
{
    const std::lock_guard lock(g_outputMutex);
    g_pWriter = pWriter;
}

bool RedirectLogToFile(const char* pszHostPath)
{
    const int nFile = open(pszHostPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (nFile < 0)
        return false;

    const std::lock_guard lock(g_outputMutex);
    // An earlier log file is closed, but standard error stays open. Under the lock no line can go
    // to a descriptor that was just closed.
    if (g_nOutput != STDERR_FILENO)
        close(g_nOutput);
    g_nOutput = nFile;
    return true;
}
