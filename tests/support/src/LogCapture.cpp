/*
 * Collects the process's log lines while an instance exists. The constructor raises the level and
 * installs KeepLine() as writer, and the destructor sets level 3 and removes it. Lines may come
 * from several threads, so the shared list is used under a mutex.
 */
#include <testsupport/LogCapture.h>

#include <logsink/Log.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace
{

std::mutex g_mutex;
std::vector<LogCapture::Line> g_lines;

void KeepLine(int nModule, int nLevel, const char* pszLine)
{
    const std::lock_guard lock(g_mutex);
    g_lines.push_back({nModule, nLevel, pszLine});
}

} // namespace

LogCapture::LogCapture()
{
    // Drops what an earlier instance collected, since the list outlives them all.
    Clear();
    app_log_set_levels("ANY=7");
    app_log_set_writer(KeepLine);
}

LogCapture::~LogCapture()
{
    app_log_set_levels("ANY=3");
    app_log_set_writer(nullptr);
}

std::vector<LogCapture::Line> LogCapture::Lines() const
{
    const std::lock_guard lock(g_mutex);
    return g_lines;
}

size_t LogCapture::Count(std::string_view text) const
{
    const std::lock_guard lock(g_mutex);
    return static_cast<size_t>(std::count_if(g_lines.begin(), g_lines.end(), [text](const Line& line) {
        return line.strText.find(text) != std::string::npos;
    }));
}

void LogCapture::Clear()
{
    const std::lock_guard lock(g_mutex);
    g_lines.clear();
}

void LogCapture::PrintTail() const
{
    constexpr size_t TAIL_LINES = 20;
    const std::vector<Line> lines = Lines();
    // With 50 lines this starts at index 30, with 5 at index 0. The min() keeps the unsigned
    // subtraction from wrapping.
    for (size_t i = lines.size() - std::min(lines.size(), TAIL_LINES); i < lines.size(); ++i)
        std::fprintf(stderr, "log [%d/%d] %s\n", lines[i].nModule, lines[i].nLevel, lines[i].strText.c_str());
}
