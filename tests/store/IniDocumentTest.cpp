/*
 * Checks the ini text parser and writer in memory, without files. Text goes into an iniDocument,
 * values are read or changed, and ToText gives the text that would be saved. The central rule is
 * the round trip: a stored value reads back exactly after the text is parsed again, and it can't
 * turn into further items or sections. Hand-picked cases come first and random text last.
 */
#include <kva/IniFile.h>

#include <gtest/gtest.h>

#include <climits>
#include <random>

using namespace std::string_literals;

namespace
{

TEST(IniDocument, ReadsFilesThatPeopleWrite)
{
    // The parser has to cope with a byte order mark, mixed line ends and spaces around names. The
    // first of two equal names wins, "; c" belongs to its value, "[broken" opens no section, so
    // that "quoted" still falls under Main, and the later [main] carries the same section on.
    const iniDocument document("\xEF\xBB\xBF[ Main ] ; note\r\n"
                               "  Name =  a = b ; c  \r\n"
                               "name = second\n"
                               "; off = 1\n"
                               "[broken\n"
                               "quoted = \"x\\n\"\n"
                               "[other]\n"
                               "[main]\n"
                               "last=no line end");
    EXPECT_EQ(document.GetTextValue("main", "NAME"), "a = b ; c");
    EXPECT_EQ(document.GetTextValue("Main", "quoted"), "\"x\\n\"");
    EXPECT_EQ(document.GetTextValue("Main", "last"), "no line end");
    EXPECT_EQ(document.Find("Main", "; off"), nullptr);
    EXPECT_EQ(document.Find("other", "Name"), nullptr);
}

TEST(IniDocument, ReadsNumbers)
{
    // Digits are read as decimal even after a leading 0, and reading stops at the first other
    // character, so "30s" gives 30. Text without a number gives 0, while an empty value gives the
    // caller's default 77. Numbers too large for an int stop at its limits.
    const std::pair<std::string, int> cases[] = {{"-12", -12},
                                                 {"+8", 8},
                                                 {"010", 10},
                                                 {"30s", 30},
                                                 {"abc", 0},
                                                 {"", 77},
                                                 {"99999999999", INT_MAX},
                                                 {"-99999999999", INT_MIN}};
    for (const auto& [strText, nExpected] : cases)
        EXPECT_EQ(iniDocument("[s]\nk=" + strText).GetIntValue("s", "k", 77), nExpected) << strText;
}

TEST(IniDocument, AChangeLeavesTheOtherLinesAlone)
{
    iniDocument document("not ini\n[a]\n; why\nx=1\ny=2\n\n; about b\n[b]\nz=3\n");
    EXPECT_FALSE(document.SetIntValue("a", "y", 2));
    // Names match in either case, and the line keeps its own spelling: the result below has "x =
    // 5", not "X = 5".
    EXPECT_TRUE(document.SetIntValue("A", "X", 5));
    EXPECT_TRUE(document.SetTextValue("a", "new", ""));
    EXPECT_TRUE(document.SetTextValue("c", "k", "v"));
    // Only the changed line takes the writer's spacing; y=2 was set to the same value and stays as
    // it was. The new key goes before the blank line that ends its section, so the comment about b
    // stays with b.
    EXPECT_EQ(document.ToText(), "not ini\n[a]\n; why\nx = 5\ny=2\nnew =\n\n; about b\n[b]\nz=3\n\n[c]\nk = v\n");

    EXPECT_TRUE(document.RemoveKey("a", "x"));
    EXPECT_EQ(document.Find("a", "x"), nullptr);
}

TEST(IniDocument, NoValueOrNameCanAddAnItem)
{
    for (const std::string& strValue : {"x\nadmin = 1"s, "x\r\n[other]"s, " padded\t"s, "a\0b\\0\\"s, "\"\\n\" "s})
    {
        iniDocument document;
        ASSERT_TRUE(document.SetTextValue("s", "k", strValue));
        const iniDocument reread(document.ToText());
        EXPECT_EQ(reread.GetTextValue("s", "k"), strValue);
        // One line means that the value stayed one item. A line break written out raw would have
        // added "admin = 1" or a section of its own.
        EXPECT_EQ(reread.Sections().back().lines.size(), 1U);
    }

    iniDocument document;
    // Names, unlike values, are refused when they could be read back as something else: a comment,
    // a section, a different key or a second line.
    for (const char* pszKey : {"", "a=b", "a\nb", "[a]", ";a", " a", "a:"})
        EXPECT_FALSE(document.SetTextValue("s", pszKey, "v")) << pszKey;
    for (const char* pszSection : {"", "a]", "a\nb"})
        EXPECT_FALSE(document.SetTextValue(pszSection, "k", "v")) << pszSection;
}

TEST(IniDocument, AnyValueSurvivesInAnyText)
{
    // The letters s, k and n let the noise form the very section and key that are tested and the
    // escape for a line break. The line break stands twice to come up more often.
    const std::string strAlphabet = "[]=:;#\"\\ \t\r\n\n\0skn\xFF"s;
    // A fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937 random(1);
    const auto noise = [&](size_t nMaxLength) {
        std::string strText(random() % nMaxLength, ' ');
        for (char& ch : strText)
            ch = strAlphabet[random() % strAlphabet.size()];
        return strText;
    };

    for (int i = 0; i < 5000; ++i)
    {
        iniDocument document(noise(60));
        const std::string strValue = noise(8);
        // The answer is not checked, because the noise may already hold this value and false is
        // then right.
        document.SetTextValue("s", "k", strValue);
        // The default "lost" tells a missing item from an empty value. It can't arise by chance,
        // as the alphabet has no l.
        ASSERT_EQ(iniDocument(document.ToText()).GetTextValue("s", "k", "lost"), strValue) << document.ToText();
    }
}

} // namespace
