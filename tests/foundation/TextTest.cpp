/*
 * Checks the text helpers below the string class: length estimates for formats, bounded and
 * overlapping copies, stepping by letters, number parsing and comparison. Estimate wraps the
 * va_list function so that tests can pass plain arguments.
 */
#include "Traces.h"

#include <KVALib/_chAlloc.h>
#include <KVALib/_chText.h>

using namespace KVA_StringHelper;

namespace
{

int Estimate(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const int nLength = chGetFormattedLength(pszFormat, args);
    va_end(args);
    return nLength;
}

TEST(Text, EstimatesEachConversion)
{
    const char unterminated[2] = {'a', 'b'};
    EXPECT_EQ(Estimate("%s", nullptr), 6);
    EXPECT_EQ(Estimate("%5.2f", 1.0), 314);
    // A number counts as 32, and the # adds 2.
    EXPECT_EQ(Estimate("%#x", 1), 34);
    EXPECT_EQ(Estimate("\xC3\xA9%%%c%g", 'c', 1.0), 2 + 1 + 2 + 128);
    // Precision caps a text, width raises it, and an empty text still counts as 1.
    EXPECT_EQ(Estimate("%.2s%9s%s", "hello", "x", ""), 2 + 9 + 1);
    // The starred width is not counted, but its argument must be consumed so that %s gets the
    // text.
    EXPECT_EQ(Estimate("%*s", 99, "abc"), 3);
    // The array has no terminator, so the count must not read beyond the precision.
    EXPECT_EQ(Estimate("%.*s", 2, unterminated), 2);
    EXPECT_EQ(Estimate("%S", u"abc"), 6);
}

TEST(Text, UnknownConversionsAreTracedButKeepTheArgumentsInStep)
{
    // %E adds 0, yet its double has to be taken, or %s would read the wrong argument.
    EXPECT_TRACE(EXPECT_EQ(Estimate("%lld%E%zu%s", 1LL, 2.0, size_t{3}, "four"), 32 + 0 + 32 + 4), "FALSE");
    EXPECT_TRACE(EXPECT_EQ(Estimate("ab%"), 2), "FALSE");
    EXPECT_TRACE(EXPECT_EQ(Estimate(nullptr), 0), "lpszFormat != NULL");
}

TEST(Text, BoundedCopyTerminatesBehindTheCount)
{
    std::string strBuffer = "......";
    chStrncpy(strBuffer.data(), "ab", 0);
    EXPECT_EQ(strBuffer, "......");
    chStrncpy(strBuffer.data(), "ab", 4);
    // The rest is filled with zeros and one more is written behind the count, so the buffer needs
    // count + 1 bytes.
    EXPECT_EQ(strBuffer, std::string("ab\0\0\0.", 6));

    strBuffer = "abcde";
    // The ranges overlap; a plain forward copy would give "aaaaa".
    KVA_AllocHelper::CopyObjects(strBuffer.data() + 1, strBuffer.data(), 4);
    EXPECT_EQ(strBuffer, "aabcd");
}

TEST(Text, SteppingParsingAndComparing)
{
    EXPECT_STREQ(chStrinc("\xC3\xA9z"), "z");
    const char cutShort[] = "\xC3\0beyond";
    // The step must not jump over the terminator.
    EXPECT_EQ(chStrinc(cutShort), cutShort + 1);

    int nValue = 0;
    EXPECT_STREQ(chStrtol("ffz", &nValue, 16), "z");
    EXPECT_EQ(nValue, 255);
    EXPECT_TRACE(chStrtol("1", &nValue, 36), "ibase < 36");

    EXPECT_EQ((uCTextHelper<char, false>::chStrcmp("PCMU", "pcmu")), 0);
    EXPECT_LT((uCTextHelper<char, true>::chStrcmp("PCMU", "pcmu")), 0);
    EXPECT_LT((uCTextHelper<char, true>::chStrcmp(nullptr, "a")), 0);
}

} // namespace
