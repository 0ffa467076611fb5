#pragma once

/// Consistency checks that report and carry on. Reports go to standard error; any thread may make them.
namespace KVA_TraceHelper
{

/// Reports the place and the text when `bCondition` is 0. Always returns.
void kvaErrorMessage(int bCondition, const char* lpszFile, int nLine, const char* lpszText);
void kvaWarningMessage(int bCondition, const char* lpszFile, int nLine, const char* lpszText);

inline bool Check(bool bCondition, const char* lpszFile, int nLine, const char* lpszText)
{
    if (!bCondition) [[unlikely]]
        kvaErrorMessage(0, lpszFile, nLine, lpszText);
    return bCondition;
}

} // namespace KVA_TraceHelper

/// Traces the condition's text when it is false, and yields the condition: `if (!KVA_CHECK(p != NULL)) return;`
#define KVA_CHECK(condition) ::KVA_TraceHelper::Check(static_cast<bool>(condition), __FILE__, __LINE__, #condition)

/// Traces a text unconditionally, for a branch that should not be reached.
#define KVA_TRACE(text) ::KVA_TraceHelper::kvaErrorMessage(0, __FILE__, __LINE__, text)
