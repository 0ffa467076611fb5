/*
 * Checks the project's string class, whose copies share one counted buffer until one of them is
 * written to. CapacityOf looks into that buffer's header, so the tests can see when memory is
 * kept, grown or split off. A long random run compares the edits with std::string, and the
 * remaining tests fix cases with rules of their own, such as two-byte letters, bad indexes and
 * wide text.
 */
#include "Traces.h"

#include <KVALib/_chPathName.h>

#include <random>

namespace
{

// A string without a buffer counts as capacity 0.
int CapacityOf(const chString& text)
{
    return text.getStringData() != nullptr ? text.getStringData()->m_nCapacity : 0;
}

TEST(String, CapacityGoesUpInStepsAndNeverDown)
{
    // Capacities are multiples of 16 that count characters without the terminator: 16 characters
    // still fit into 16, and 17 need 32.
    for (const auto& [uLength, nCapacity] : {std::pair{0U, 0}, {1U, 16}, {16U, 16}, {17U, 32}})
        EXPECT_EQ(CapacityOf(std::string(uLength, 'x')), nCapacity);

    chString text = std::string(40, 'x');
    // The 40 characters took a capacity of 48, and neither removing, formatting nor clearing may
    // give it back.
    text.RemoveAt(1, 38).Format("%c", 'y').Clear();
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(CapacityOf(text), 48);
}

TEST(String, ACountedCopyMakesRoomForTheCountEvenWhenTheTextIsShorter)
{
    struct Case
    {
        const char* pszBefore;
        bool bShared;
        bool bAppend;
        const char* pszText;
        // Limits how much of pszText is taken and also sets the room to make. With -1 or INT32_MAX
        // the whole text is taken, and room is made only for what it needs.
        int nCount;
        const char* pszAfter;
        int nCapacity;
    };
    // Appending makes room for the old length plus the count: 2 + 40 = 42 goes up to 48, and 2 +
    // 30 = 32 fits exactly. Replacing uses the count alone, so 10 gives 16.
    const Case cases[] = {
        {"ab", false, true, "cd", 40, "abcd", 48},      {"", false, false, "ab", 40, "ab", 48},
        {"abcdefgh", false, false, "ab", 10, "ab", 16}, {"abcdefgh", true, false, "ab", 40, "ab", 48},
        {"ab", true, true, "cd", 30, "abcd", 32},       {"ab", false, true, "cdef", 3, "abcde", 16},
        {"ab", false, true, "cd", -1, "abcd", 16},      {"ab", false, true, "cd", INT32_MAX, "abcd", 16},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.pszBefore << (test.bAppend ? " + " : " = ") << test.pszText << ", "
                                        << test.nCount);
        chString text = test.pszBefore;
        // While the sharer holds the same buffer, the edit must move to a new one; the last check
        // of the loop sees whether the old text survived.
        const chString sharer = test.bShared ? text : chString();
        if (test.bAppend)
            text.AppendTextFrom(test.pszText, test.nCount);
        else
            text.CopyTextFrom(test.pszText, test.nCount);
        // Capacity and length are read first because the append below changes the text.
        EXPECT_EQ(CapacityOf(text), test.nCapacity);
        EXPECT_EQ(text.GetLength(), static_cast<int>(std::strlen(test.pszAfter)));
        // What lay behind the new text is gone.
        EXPECT_STREQ(text += 'x', (std::string(test.pszAfter) + 'x').c_str());
        EXPECT_EQ(sharer, test.bShared ? test.pszBefore : "");
    }
}

TEST(String, CopiesShareUntilWrittenAcrossLibraries)
{
    // fmtString is compiled into libkva, so this buffer was made there and is freed here.
    const chString original = fmtString("sip:%s@%s", "*72", "host");
    chString copy = original;
    // This compares addresses, not characters: both strings use one buffer.
    EXPECT_EQ(copy.c_str(), original.c_str());
    copy += "x";
    EXPECT_EQ(original, "sip:*72@host");
    EXPECT_EQ(copy, "sip:*72@hostx");
    // The append gave the copy a buffer of its own, so the original is the only owner again.
    EXPECT_EQ(original.getStringData()->m_nReferenceCount, 1);

    const KVA_FileHelper::chPathNameA path("/rings", "a.wav");
    EXPECT_EQ(KVA_FileHelper::chPathNameA(path).GetPath().c_str(), path.GetPath().c_str());
    EXPECT_EQ(path.GetPath(), "/rings/a.wav");
}

TEST(String, FollowsAStandardStringThroughRandomEdits)
{
    // The fixed seed gives the same edits on each run, so the step number in a failure can be
    // reached again.
    std::minstd_rand random(1);
    // Gives 0 up to uLimit - 1, so the limit must not be 0. That is why nAt uses the size plus
    // one, which also allows the position at the end.
    const auto below = [&](size_t uLimit) { return static_cast<int>(random() % uLimit); };
    chString text;
    std::string strModel;
    for (int nStep = 0; nStep < 20'000; ++nStep)
    {
        // About half of the steps run with a second owner, so edits are tried both in place and on
        // a shared buffer.
        const chString sharer = below(2) ? text : chString();
        const std::string strShared = sharer.str();
        const std::string strPiece(below(40), static_cast<char>('a' + below(3)));
        const int nAt = below(strModel.size() + 1);
        const int nCount = below(50);
        switch (below(8))
        {
        case 0:
            text = strPiece.c_str();
            strModel = strPiece;
            break;
        case 1:
            text.AppendTextFrom(strPiece.c_str(), nCount);
            // substr() stops at the end of the piece, just as the counted append must when nCount
            // is larger than the text.
            strModel += strPiece.substr(0, nCount);
            break;
        case 2:
            text += 'z';
            strModel += 'z';
            break;
        case 3:
            text.RemoveAt(nAt, nCount);
            strModel.erase(nAt, nCount);
            break;
        case 4:
            // The source lies inside the buffer being edited, as it does in the next two cases.
            // The old buffer must stay readable until its characters have been taken.
            text += text.c_str() + nAt;
            strModel += strModel.substr(nAt);
            break;
        case 5:
            text = text.c_str() + nAt;
            strModel.erase(0, nAt);
            break;
        case 6:
            text.Format("<%s>", text.c_str());
            strModel = '<' + strModel + '>';
            break;
        default:
            // Case 4 can double the text, and the steps that clear or replace it keep it from
            // growing without limit.
            text.Clear();
            strModel.clear();
        }
        ASSERT_STREQ(text, strModel.c_str()) << nStep;
        ASSERT_EQ(text.GetLength(), static_cast<int>(strModel.size()));
        ASSERT_EQ(sharer, strShared);
    }
}

TEST(String, AppendingItselfOrAZeroDoesNothing)
{
    chString text = "ab";
    // Appending the string object to itself is ignored, unlike appending its c_str(), which the
    // random test expects to double the text. The + operator does join a string with itself.
    const chString& same = text;
    (text += same) += '\0';
    text = same;
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(text + text + "c", "ababc");
}

TEST(String, Replace)
{
    // The search goes on behind what was inserted, so "aa" becomes "aaaa" and does not run
    // forever. A null replacement deletes, an empty or null search text changes nothing, and the
    // second byte of a letter is no match by itself.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"abcab", "ab", "x", "xcx"},
        {"aaa", "aa", "b", "ba"},
        {"aa", "a", "aa", "aaaa"},
        {"aba", "a", nullptr, "b"},
        {"ab", "", "x", "ab"},
        {"ab", nullptr, "x", "ab"},
        {"\xC3\xA9", "\xA9", "x", "\xC3\xA9"},
    };
    for (const auto& [pszText, pszOld, pszNew, pszResult] : cases)
    {
        chString text = pszText;
        text.Replace(pszOld, pszNew);
        EXPECT_STREQ(text, pszResult);
    }
}

TEST(String, LettersOfTwoBytesCountAsOne)
{
    const chString text = "h\xC3\xA9llo";
    EXPECT_EQ(chString("hello").MidLetters(1, 2), "el");
    // The start is a byte index and the count is in letters: from byte 1, two letters take three
    // bytes.
    EXPECT_EQ(text.MidLetters(1, 2), "\xC3\xA9l");
    EXPECT_EQ(chString(text).DeleteLetters(1, 2), "hlo");
    // A count of 0 deletes everything from the index on.
    EXPECT_EQ(chString(text).DeleteLetters(1, 0), "h");
    // A first byte with nothing behind it counts as a letter, and the read must stop at the
    // terminator.
    EXPECT_EQ(chString("a\xC3").MidLetters(0, 9), "a\xC3");
    // Byte 2 is the second half of the letter, so the start is refused.
    EXPECT_TRACE(text.MidLetters(2, 1), "!chIsTrailbyte(m_lpszStringData, lpszCopyFrom)");
}

TEST(String, BadIndexesAreTracedAndChangeNothing)
{
    chString text = "abc";
    // The length is 3, and index 3 is missing here because removing may start right at the end.
    for (const int nIndex : {-1, 4, INT32_MAX, INT32_MIN})
    {
        EXPECT_TRACE(text.RemoveAt(nIndex, 1), "iIndex >= 0 && iIndex <= GetLength()");
        EXPECT_TRACE(text.DeleteLetters(nIndex, 1), "iIndex >= 0 && iIndex <= GetLength()");
        EXPECT_TRUE(text.MidLetters(nIndex, 1).IsEmpty());
        EXPECT_EQ(text[nIndex], '\0');
    }
    EXPECT_EQ(text.RemoveAt(1, -1), "abc");
    // The count is cut to what is left; 1 + INT32_MAX would overflow an int.
    EXPECT_EQ(text.RemoveAt(1, INT32_MAX), "a");
    // Reading is stricter than removing: the text is now "a", so index 1 is out of range, is
    // traced and gives zero.
    EXPECT_TRACE(EXPECT_EQ(text[1], '\0'), "iIndex < GetLength()");

    // A formatted text is counted at its first use, an index among them.
    EXPECT_EQ(fmtString("%s", "abc")[2], 'c');
}

TEST(String, FormatGrowsPastItsEstimate)
{
    const chString text = fmtString("%*d|%500f", 300, 7, 1.0);
    // 300 for the padded number, 1 for the bar and 500 for the padded fraction. The 7 therefore
    // stands at index 299 and the bar at 300.
    EXPECT_EQ(text.GetLength(), 801);
    EXPECT_EQ(text.view().substr(298, 3), " 7|");
    EXPECT_EQ(fmtString("%lld %zu %.0E %s", 1LL << 40, size_t{2}, 3.0, "end"), "1099511627776 2 3E+00 end");
}

TEST(String, AFormattedZeroEndsTheText)
{
    chString text = fmtString("a%cbc", 0);
    // The text ends at the zero that %c wrote, so the append goes right behind the "a".
    text += 'x';
    EXPECT_STREQ(text.c_str(), "ax");
}

TEST(String, WideTextCountsUnits)
{
    // The low byte of the first two units is zero, so a search for the end by bytes would stop too
    // early.
    const unsigned short units[] = {0x4E00, 0x0100, 'a', 0};
    chWString text;
    for (int i = 0; i < 10; ++i)
        text.AppendTextFrom(units, 2);
    const chWString copy = text;
    text += units;
    EXPECT_EQ(copy.GetLength(), 20);
    EXPECT_EQ(KVA_StringHelper::chStrlen(text.c_str()), 23);
    // The ten rounds gave 20 units, so the last append starts at index 20 and its second unit is
    // at 21.
    EXPECT_EQ(text[21], 0x0100);
}

} // namespace
