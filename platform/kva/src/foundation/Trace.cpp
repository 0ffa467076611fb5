#include <KVALib/_chTrace.h>

#include <cstdio>
#include <cstring>

namespace KVA_TraceHelper
{
namespace
{

void Report(const char* lpszKind, const char* lpszFile, int nLine, const char* lpszText)
{
    const char* pSlash = std::strrchr(lpszFile, '/');
    std::fprintf(stderr, "kva %s: %s:%d: %s\n", lpszKind, pSlash != nullptr ? pSlash + 1 : lpszFile, nLine, lpszText);
}

} // namespace

void kvaErrorMessage(int bCondition, const char* lpszFile, int nLine, const char* lpszText)
{
    if (!bCondition)
        Report("error", lpszFile, nLine, lpszText);
}

void kvaWarningMessage(int bCondition, const char* lpszFile, int nLine, const char* lpszText)
{
    if (!bCondition)
        Report("warning", lpszFile, nLine, lpszText);
}

} // namespace KVA_TraceHelper
