#include <KVALib/_chText.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace KVA_StringHelper
{
namespace
{

constexpr int kCharacterLength = 2;
constexpr int kRadixPrefixLength = 2;
constexpr int kNullTextLength = 6; // "(null)"
constexpr int kIntegerLength = 32;
constexpr int kFloatLength = 128;
constexpr int kLargestFixedLength = 312; // DBL_MAX written out
/// Keeps an absurd width from overflowing the estimate or reserving gigabytes.
constexpr int kLargestEstimate = 1 << 24;

enum class ArgumentSize
{
    Default,
    Short,
    Long,
    LongLong,
    Pointer,
    LongDouble
};

struct SizeModifier
{
    std::string_view text;
    ArgumentSize size;
    bool bKnown; ///< The others are traced, and only read to keep the arguments in step.
};

constexpr SizeModifier kSizeModifiers[] = {
    {"I64", ArgumentSize::LongLong, false}, {"ll", ArgumentSize::LongLong, false}, {"hh", ArgumentSize::Short, false},
    {"j", ArgumentSize::LongLong, false},   {"q", ArgumentSize::LongLong, false},  {"z", ArgumentSize::Pointer, false},
    {"t", ArgumentSize::Pointer, false},    {"h", ArgumentSize::Short, true},      {"l", ArgumentSize::Long, true},
    {"L", ArgumentSize::LongDouble, true},  {"N", ArgumentSize::Default, true},
};

/// One walk over a format and a private copy of its arguments.
class CEstimate
{
public:
    CEstimate(const char* lpszFormat, va_list args) : m_p(lpszFormat) { va_copy(m_args, args); }
    ~CEstimate() { va_end(m_args); }

    int Total()
    {
        int64_t nTotal = 0;
        while (*m_p != 0)
        {
            const char* pStart = m_p;
            m_p = chStrinc(m_p);
            if (*pStart != '%')
                nTotal += m_p - pStart;
            else
                nTotal += Accept("%") ? 1 : ItemLength();
        }
        return static_cast<int>(std::min<int64_t>(nTotal, kLargestEstimate));
    }

private:
    bool Accept(std::string_view text)
    {
        if (std::strncmp(m_p, text.data(), text.size()) != 0)
            return false;
        m_p += text.size();
        return true;
    }

    int ItemLength()
    {
        const int nPrefix = ReadFlags();
        ReadWidthAndPrecision();
        ReadSizeModifier();
        const char conversion = *m_p;
        m_p = chStrinc(m_p);
        return nPrefix + ConversionLength(conversion);
    }

    int ReadFlags()
    {
        int nPrefix = 0;
        for (; *m_p != 0 && std::strchr("#*-+0 '", *m_p) != nullptr; ++m_p)
        {
            if (*m_p == '#')
                nPrefix += kRadixPrefixLength;
            else if (*m_p == '*')
                Skip<int>();
        }
        return nPrefix;
    }

    void ReadWidthAndPrecision()
    {
        int nWidth = 0;
        int nPrecision = 0;
        m_nTextLimit = INT_MAX;
        m_p = chStrtol(m_p, &nWidth, 10);
        if (Accept(".*"))
        {
            if (const int nLimit = va_arg(m_args, int); nLimit >= 0)
                m_nTextLimit = nLimit;
        }
        else if (Accept("."))
        {
            m_p = chStrtol(m_p, &nPrecision, 10);
            if (nPrecision > 0)
                m_nTextLimit = nPrecision;
        }
        m_nWidth = KVA_CHECK(nWidth >= 0) ? std::min(nWidth, kLargestEstimate) : 0;
        m_nPrecision = KVA_CHECK(nPrecision >= 0) ? std::min(nPrecision, kLargestEstimate) : 0;
    }

    void ReadSizeModifier()
    {
        m_size = ArgumentSize::Default;
        for (const SizeModifier& modifier : kSizeModifiers)
        {
            if (!Accept(modifier.text))
                continue;
            if (!modifier.bKnown)
                KVA_TRACE("FALSE");
            m_size = modifier.size;
            return;
        }
    }

    int ConversionLength(char conversion)
    {
        switch (conversion)
        {
        case 'c':
        case 'C':
            Skip<int>();
            return FitText(kCharacterLength);
        case 's':
            return m_size == ArgumentSize::Long ? TextLength<unsigned short>() : TextLength<char>();
        case 'S':
            return m_size == ArgumentSize::Short ? TextLength<char>() : TextLength<unsigned short>();
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'o':
            SkipInteger();
            return std::max(kIntegerLength, m_nWidth + m_nPrecision);
        case 'e':
        case 'g':
        case 'G':
            SkipFloat();
            return std::max(kFloatLength, m_nWidth + m_nPrecision);
        case 'f':
            SkipFloat();
            return m_nPrecision + kLargestFixedLength;
        case 'p':
            Skip<void*>();
            return std::max(kIntegerLength, m_nWidth + m_nPrecision);
        case 'n':
            Skip<void*>();
            return 0;
        case 'E':
        case 'F':
        case 'a':
        case 'A':
            SkipFloat();
            [[fallthrough]];
        default:
            KVA_TRACE("FALSE");
            return 0;
        }
    }

    template <class T>
    int TextLength()
    {
        const T* lpszText = va_arg(m_args, const T*);
        if (lpszText == nullptr)
            return FitText(kNullTextLength);
        // With a precision the text need not be terminated.
        return FitText(std::max(1, chStrnlen(lpszText, m_nTextLimit) * int{sizeof(T)}));
    }

    int FitText(int nLength) const
    {
        return std::max(m_nPrecision != 0 ? std::min(nLength, m_nPrecision) : nLength, m_nWidth);
    }

    template <class T>
    void Skip()
    {
        static_cast<void>(va_arg(m_args, T));
    }

    void SkipInteger()
    {
        if (m_size == ArgumentSize::LongLong || m_size == ArgumentSize::LongDouble)
            Skip<long long>();
        else if (m_size == ArgumentSize::Long)
            Skip<long>();
        else if (m_size == ArgumentSize::Pointer)
            Skip<size_t>();
        else
            Skip<int>();
    }

    void SkipFloat() { m_size == ArgumentSize::LongDouble ? Skip<long double>() : Skip<double>(); }

    const char* m_p;
    va_list m_args;
    int m_nWidth = 0;
    int m_nPrecision = 0;
    int m_nTextLimit = INT_MAX;
    ArgumentSize m_size = ArgumentSize::Default;
};

} // namespace

int chGetFormattedLength(const char* lpszFormat, va_list args)
{
    return KVA_CHECK(lpszFormat != NULL) ? CEstimate(lpszFormat, args).Total() : 0;
}

} // namespace KVA_StringHelper
