#include <pattern/RegExp.h>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

namespace
{

/// Far more than any sensible rule needs for a phone number, and a few milliseconds on the phone.
constexpr uint32_t MATCH_STEP_LIMIT = 100'000;
constexpr uint32_t HEAP_LIMIT_KIB = 1024;

template <auto Free>
struct Freer
{
    template <class T>
    void operator()(T* pObject) const
    {
        Free(pObject);
    }
};

PCRE2_SPTR Units(const char* pszText)
{
    return reinterpret_cast<PCRE2_SPTR>(pszText);
}

class WholeTextPattern
{
public:
    explicit WholeTextPattern(const char* pszPattern)
    {
        int nError = 0;
        PCRE2_SIZE uErrorOffset = 0;
        m_pCode.reset(pcre2_compile(Units(pszPattern), PCRE2_ZERO_TERMINATED, PCRE2_ANCHORED | PCRE2_ENDANCHORED,
                                    &nError, &uErrorOffset, nullptr));
        if (!m_pCode || !m_pLimits)
            return;

        pcre2_set_match_limit(m_pLimits.get(), MATCH_STEP_LIMIT);
        pcre2_set_heap_limit(m_pLimits.get(), HEAP_LIMIT_KIB);
        m_pGroups.reset(pcre2_match_data_create_from_pattern(m_pCode.get(), nullptr));
    }

    REGEXP_RESULT Match(const char* pszText) const
    {
        if (!m_pGroups)
            return REGEXP_ERROR;

        const int nResult =
            pcre2_match(m_pCode.get(), Units(pszText), PCRE2_ZERO_TERMINATED, 0, 0, m_pGroups.get(), m_pLimits.get());
        if (nResult == PCRE2_ERROR_NOMATCH)
            return REGEXP_NO_MATCH;
        return nResult > 0 ? REGEXP_OK : REGEXP_ERROR;
    }

    REGEXP_RESULT Replace(const char* pszText, const char* pszReplacement, char* pBuffer, PCRE2_SIZE uSize) const
    {
        if (!m_pGroups)
            return REGEXP_ERROR;

        const int nCount =
            pcre2_substitute(m_pCode.get(), Units(pszText), PCRE2_ZERO_TERMINATED, 0, PCRE2_SUBSTITUTE_UNSET_EMPTY,
                             m_pGroups.get(), m_pLimits.get(), Units(pszReplacement), PCRE2_ZERO_TERMINATED,
                             reinterpret_cast<PCRE2_UCHAR*>(pBuffer), &uSize);
        if (nCount == 0)
            return REGEXP_NO_MATCH;
        return nCount > 0 ? REGEXP_OK : REGEXP_ERROR;
    }

private:
    std::unique_ptr<pcre2_code, Freer<pcre2_code_free>> m_pCode;
    std::unique_ptr<pcre2_match_data, Freer<pcre2_match_data_free>> m_pGroups; ///< null when anything failed
    std::unique_ptr<pcre2_match_context, Freer<pcre2_match_context_free>> m_pLimits{
        pcre2_match_context_create(nullptr)};
};

} // namespace

REGEXP_RESULT regExp_IsMatchedExact(const char* pszPattern, const char* pszText)
{
    if (pszPattern == nullptr || pszText == nullptr)
        return REGEXP_ERROR;
    return WholeTextPattern(pszPattern).Match(pszText);
}

REGEXP_RESULT regExp_Replace(const char* pszPattern, const char* pszText, const char* pszReplacement, char* pBuffer,
                             int nBufferSize)
{
    if (pszPattern == nullptr || pszText == nullptr || pszReplacement == nullptr || pBuffer == nullptr ||
        nBufferSize <= 0)
        return REGEXP_ERROR;
    return WholeTextPattern(pszPattern).Replace(pszText, pszReplacement, pBuffer, static_cast<PCRE2_SIZE>(nBufferSize));
}
