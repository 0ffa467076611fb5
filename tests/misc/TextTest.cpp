#include <misc/CharField.h>
#include <misc/ClickAction.h>
#include <misc/Numbers.h>
#include <misc/Paging.h>
#include <misc/Text.h>
#include <misc/Unicode.h>
#include <misc/Url.h>

#include <gmock/gmock.h>

#include <climits>

using testing::ElementsAre;

namespace
{

TEST(Text, TrimsTranslatesAndSplits)
{
    EXPECT_EQ(CommonAPI_TrimString("++1+", "+", STT_LEADING), "1+");
    EXPECT_EQ(CommonAPI_TrimString("\"\"", "\""), "");
    EXPECT_EQ(CommonAPI_TrimWhitespaceFromString("\t a b\r\n"), "a b");
    EXPECT_EQ(CommonAPI_TranslateString("xax", "x", "xx"), "xxaxx");
    EXPECT_EQ(CommonAPI_TranslateString("ab", "", "x"), "ab");
    EXPECT_EQ(CommonAPI_FormatString("%5000d", 1).size(), 5000U);

    std::list<std::string> entries{"kept"};
    EXPECT_FALSE(CommonAPI_ParseStringBySeparator(" ,", ',', entries));
    EXPECT_TRUE(CommonAPI_ParseStringBySeparator("112, 911,,a b,", ',', entries));
    EXPECT_THAT(entries, ElementsAre("kept", "112", "911", "a b"));
}

TEST(Text, SearchFindsAKeyAnywhereInEitherCaseOfAsciiLetters)
{
    const struct
    {
        const char* pszText;
        const char* pszKey;
        bool bFound;
    } kCases[] = {
        {"Mira Quist", "ra", true},
        {"Mira Quist", "RA Q", true},
        {"Mira Quist", "quist", true},
        {"Mira Quist", "quists", false},
        {"Mira", "mirage", false},
        {"ra", "ra", true},
        {"rr", "ra", false},
        {"Zoë", "\xC3\xAB", true},
        {"Zoë", "\xC3\x8B", false},
        {"a+1777", "+17", true},
        {"", "a", false},
        {"aAaB", "ab", true},
    };
    for (const auto& test : kCases)
        EXPECT_EQ(CommonAPI_StringMatch(test.pszText, test.pszKey), test.bFound)
            << test.pszText << " / " << test.pszKey;
}

TEST(Text, SearchIgnoresCaseAndMatchesEveryBeginningOfAKey)
{
    const std::string strKey = CommonAPI_StringConvert("N L\xC3\xA9", SCT_TO_LOWER);
    for (size_t uLength = 0; uLength <= strKey.size(); ++uLength)
        EXPECT_TRUE(CommonAPI_StringMatch("ANN L\xC3\xA9", strKey.substr(0, uLength)));
    EXPECT_FALSE(CommonAPI_StringMatch("Ann", "anne"));
    EXPECT_FALSE(CommonAPI_StringMatch("Ann", "ann", true));
    EXPECT_FALSE(CommonAPI_StringMatch("Anne", "ann", false, SMT_WHOLE));
    EXPECT_TRUE(CommonAPI_IsSearchByT9("*12#"));
    EXPECT_FALSE(CommonAPI_IsSearchByT9("+12"));
    EXPECT_LT(CompareNoCase("bob", "Carl"), 0);
    EXPECT_GT(CompareNoCase("\xC3\xA9", "z"), 0);
    EXPECT_GT(CompareNoCase("ab", "A"), 0);
}

TEST(Numbers, NeverOverflow)
{
    EXPECT_EQ(ParseNumber("-12"), -12);
    EXPECT_EQ(ParseNumber<unsigned>("ff", 16), 255U);
    for (const char* pszText : {"", " 1", "1x", "2147483648"})
        EXPECT_EQ(ParseNumber(pszText), std::nullopt) << pszText;
    EXPECT_EQ(LeadingNumber(" +12ab"), 12);
    EXPECT_EQ(LeadingNumber("-99999999999999999999"), INT_MIN);
    EXPECT_EQ(LeadingNumber("x", -1), -1);
}

TEST(ClickAction, SplitsAndCountsFromOne)
{
    std::string strAction, strContent;
    EXPECT_TRUE(CommonAPI_ParseActionInfo(&strAction, &strContent, " OpenMenu( a(1).xml ) "));
    for (const char* pszText : {"", "Open", "(a)", "Open(a", "Open(a)b"})
        EXPECT_FALSE(CommonAPI_ParseActionInfo(&strAction, &strContent, pszText)) << pszText;
    EXPECT_EQ(strAction + '|' + strContent, "OpenMenu|a(1).xml");

    const std::pair<const char*, int> cases[] = {{"OpenSubPage(line_1)", 0}, {"line_12", 11}, {"line_key_item_2", -1},
                                                 {"line_setup(line_3)", 2},  {"line_0", -1},  {"line_-4", -1},
                                                 {"line_99999999999", -1}};
    for (const auto& [pszText, nId] : cases)
        EXPECT_EQ(CommonAPI_ParseIdByClickAction(pszText, "line_x"), nId) << pszText;
}

TEST(Paging, WindowsAreHalfOpenAndClamped)
{
    constexpr int kRefused = -1;
    const std::array<int, 4> cases[] = {{2, 3, 10, 5},        {8, 5, 10, 10},        {2, 0, 10, 10},       {0, 5, 0, 0},
                                        {1, INT_MAX, 10, 10}, {10, 1, 10, kRefused}, {-1, 1, 10, kRefused}};
    for (const auto& [nIndex, nCount, nTotal, nEnd] : cases)
    {
        int nFrom = kRefused, nTo = kRefused;
        EXPECT_EQ(CommonAPI_GetFromAndToIndex(&nFrom, &nTo, nIndex, nCount, nTotal), nEnd != kRefused);
        EXPECT_EQ(nFrom, nEnd != kRefused ? nIndex : kRefused);
        EXPECT_EQ(nTo, nEnd);
    }
}

TEST(Unicode, ConvertsBothWaysAndReplacesWhatIsMalformed)
{
    const std::string strText = "a\u00E9\u20AC\U0001F4DE";
    EXPECT_TRUE(Utf8ToUtf16(strText) == u"a\u00E9\u20AC\U0001F4DE");
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(strText)), strText);
    for (const char* pszBad : {"\x80z", "\xE2\x82z", "\xC0\x80z", "\xED\xA0\x80z", "\xF4\x90\x80\x80z"})
        EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(pszBad)), "\uFFFDz");
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xD800, 'z', 0xDC00}), "\uFFFDz\uFFFD");
}

TEST(Unicode, ReadsGb2312AndReplacesWhatIsMalformed)
{
    const std::pair<const char*, const char*> cases[] = {
        {"can\xA1\xAFt \xD6\xD0\xCE\xC4", "can\u2019t \u4E2D\u6587"},
        {"\xD6z", "\uFFFDz"},
        {"\x80z", "\uFFFDz"},
        {"z\xD6", "z\uFFFD"},
    };
    for (const auto& [pszGb2312, pszUtf8] : cases)
        EXPECT_EQ(Gb2312ToUtf8(pszGb2312), pszUtf8) << pszGb2312;
}

TEST(CharField, IsCutBetweenCharactersAndPadded)
{
    char field[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(FieldText(field), "abcd");
    EXPECT_FALSE(CopyToField(field, "x\u20AC"));
    EXPECT_THAT(field, ElementsAre('x', 0, 0, 0));
    EXPECT_TRUE(CopyToField(field, "\u20AC"));
}

TEST(Url, EncodesValuesAndHidesPasswords)
{
    EXPECT_EQ(PercentEncode("a b&%~:@\u00E9\n", ":"), "a%20b%26%25~:%40%C3%A9%0A");
    EXPECT_EQ(PercentEncodeOnly("*a b/@\u00E9\x7F", "/"), "*a%20b%2F@%C3%A9%7F");

    // A URL, then what a log and what a screen show of it. The authority ends at the first '/', '?' or '#', its login
    // at its last '@'; one that is not a valid host and port may be a login whose password holds such a character.
    const std::tuple<const char*, const char*, const char*> shown[] = {
        {"http://u:p@ss@host:80/a?pin=1", "http://host:80/a", "http://******@host:80/a?pin=1"},
        {"http://u@host:80/", "http://host:80/", "http://******@host:80/"},
        {"http://u:p@host:80/a?to=sip:x@y", "http://host:80/a", "http://******@host:80/a?to=sip:x@y"},
        {"http://127.0.0.1:9/in?from=x@y", "http://127.0.0.1:9/in", "http://127.0.0.1:9/in?from=x@y"},
        {"http://[::1]/a?to=x@y", "http://[::1]/a", "http://[::1]/a?to=x@y"},
        {"http://[::1]:8080/a#u:p@x", "http://[::1]:8080/a", "http://[::1]:8080/a#u:p@x"},
        {"http://pbx.example.com:8080/in?caller=sip:1002@pbx.example.com", "http://pbx.example.com:8080/in",
         "http://pbx.example.com:8080/in?caller=sip:1002@pbx.example.com"},
        {"http://[::1]:8080/a?to=x@y", "http://[::1]:8080/a", "http://[::1]:8080/a?to=x@y"},
        {"http://bob:SeCrEt?b@127.0.0.1:8080/in", "http://******", "http://******"},
        {"http://bob:97531864?b@host/in", "http://******", "http://******"},
        {"https://bob:pa/ss@127.0.0.1/", "https://******", "https://******"},
        {"http://bob:0#b@host/", "http://******", "http://******"},
        {"http://bob:?b@host/", "http://******", "http://******"},
        {"http://[::1/a", "http://******", "http://******"},
        {"HTTP:/u:p@host/a?q", "HTTP:/host/a", "HTTP:/******@host/a?q"},
        {"http:////u:p@host/", "http://******", "http://******"},
        // An '@' in the path, or in a query or fragment straight after the authority, may end a login whose
        // password holds a '/', '?' or '#', though the authority itself reads as a host and port.
        {"http://bob:1234/5678@pbx.example/phonebook.xml", "http://******", "http://******"},
        {"http://bob:4711?x@pbx.example/", "http://******", "http://******"},
        {"http://bob:12345#b@host/", "http://******", "http://******"},
        {"http://host:80/in/sip:u@pbx", "http://******", "http://******"},
        {"http://host?mail=a@b&pin=1", "http://******", "http://******"},
        // No host, or an '@' between brackets, where the transfer library reads another host than this reading.
        {"http://u:p@/evil.example/f", "http://******", "http://******"},
        {"http://x@[::1%25@good.example]:18093/r.wav", "http://******", "http://******"},
        {"http://:80/x", "http://******", "http://******"},
        {"http://u:p@:80/x", "http://******", "http://******"},
        {"http://?q", "http://******", "http://******"},
        // A text without a scheme starts with its authority, as the request reads it.
        {"annR:S3cr3tR@127.0.0.1:8099/pb.xml", "127.0.0.1:8099/pb.xml", "******@127.0.0.1:8099/pb.xml"},
        {"host/a?to=http://u:p@other/", "host/a", "host/a?to=http://u:p@other/"},
        {"Key:F1", "******", "******"},
        {"/tmp/a.png", "/tmp/a.png", "/tmp/a.png"},
        {"", "", ""},
    };
    for (const auto& [pszUrl, pszLogged, pszShown] : shown)
    {
        EXPECT_EQ(UrlForLog(pszUrl), pszLogged) << pszUrl;
        EXPECT_EQ(UrlForScreen(pszUrl), pszShown) << pszUrl;
        // The logs that take a URL apart leave its host and port out where these leave the authority out.
        EXPECT_EQ(UrlHostMayBeLogin(pszUrl), std::string_view(pszLogged).ends_with("******")) << pszUrl;
    }
}

TEST(Url, CredentialsComeOnlyFromTheAuthority)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ftp://u:p:@x@host/f", "u|p:@x|ftp://host/f"},
        {"u:p@host/f", "u|p|host/f"},
        {"http://127.0.0.1:18081?from=sip:u:p@otherhost", "none"},
        {"http://host#u:p@otherhost", "none"},
        {"http://host/u:p@otherhost", "none"},
        {"host/a?to=http://u:p@otherhost/", "none"},
        {"http://u@host/", "none"},
        {"http://u:pw%40x@127.0.0.1:8080/in", "u|pw@x|http://127.0.0.1:8080/in"},
        {"ftp://a%3Ab%2f:%2F%3f%23%3A%25%20@host/%40", "a:b/|/?#:% |ftp://host/%40"},
        {"http://u:%2540%4@host/", "u|%40%4|http://host/"},
        {"http://u:%zz%@host/", "u|%zz%|http://host/"},
        {"http:/u:p@host/a", "u|p|http:/host/a"},
        {"http://bob:12345?b@host/", "none"},
        {"http://u:p@host/in/sip:1002@pbx", "u|p|http://host/in/sip:1002@pbx"},
        {"http://u:p@/evil.example/f", "none"},
        {"http://u:p@:80/x", "none"},
        {"http://u:p@[::1%25@good.example]:18093/r.wav", "none"},
    };
    for (const auto& [pszUrl, pszSplit] : cases)
    {
        const std::optional<UrlCredentials> login = SplitUrlCredentials(pszUrl);
        EXPECT_EQ(login ? login->strUser + '|' + login->strPassword + '|' + login->strUrl : "none", pszSplit) << pszUrl;
    }
}

} // namespace
