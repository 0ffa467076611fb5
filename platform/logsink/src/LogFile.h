#pragma once

/// Appends the log to this file from now on. On failure the log stays where it was.
bool RedirectLogToFile(const char* pszHostPath);
