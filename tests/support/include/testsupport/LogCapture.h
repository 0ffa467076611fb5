#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Keeps the log lines of all modules, levels and threads for as long as it lives. One at a time.
class LogCapture
{
public:
    struct Line
    {
        int nModule;
        int nLevel;
        std::string strText; ///< Without its final newline.
    };

    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<Line> Lines() const;
    /// The number of lines that hold the text.
    size_t Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

    /// Shows the last lines on standard error.
    void PrintTail() const;
};
