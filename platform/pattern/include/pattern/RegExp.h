#pragma once

// Perl-style regular expressions over whole texts. The work for one match is limited, so that no pattern can hang the
// caller: one that needs more counts as not matching. Safe on any thread.

enum REGEXP_RESULT : int
{
    REGEXP_OK = 0,
    REGEXP_NO_MATCH = 1,
    REGEXP_ERROR = -1, ///< a bad pattern or replacement, too much work, or too small a buffer
};

REGEXP_RESULT regExp_IsMatchedExact(const char* pszPattern, const char* pszText);

/// Writes the replacement for a text that the pattern matches as a whole. In it "$1" stands for the first group,
/// "$0" for the text and "$$" for a dollar. The buffer is of use only after REGEXP_OK.
REGEXP_RESULT regExp_Replace(const char* pszPattern, const char* pszText, const char* pszReplacement, char* pBuffer,
                             int nBufferSize);
