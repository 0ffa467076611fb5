#include "TinyXmlBounds.h"

#include <tinyxml.h>

#include <algorithm>
#include <initializer_list>

namespace
{

/// TinyXML's parser recurses once for each level of elements, so a damaged file could overflow the stack; it gives
/// each node and attribute an object of its own, and it takes time that grows with the square of an element's
/// attributes. This walk steps through the text as that parser does, building nothing, and counts the levels, the
/// nodes and the attributes. Each step is the parser's own: a character of text or of a quoted value is as long as
/// the encoding and the character references make it, and comments, CDATA, declarations, quoted values and unknown
/// nodes hide what they hide from the parser. Where the parser would give up, the walk goes on, which can only count
/// more than the parser would reach.
class BoundsWalk
{
public:
    using Verdict = TinyXmlVerdict;

    static Verdict Judge(std::string_view text)
    {
        const bool bMarked = text.starts_with("\xEF\xBB\xBF");
        BoundsWalk walk(text, bMarked);
        // Without a byte order mark the parser reads bytes until the first declaration at the top, whose encoding
        // then decides how it reads the rest. Rather than follow that choice, the rest is walked both ways.
        if (!walk.Walk(!bMarked))
            return walk.Result();

        BoundsWalk asUtf8 = walk;
        asUtf8.m_bUtf8 = true;
        asUtf8.Walk(false);
        walk.Walk(false);
        return FirstCrossed({&walk, &asUtf8});
    }

private:
    BoundsWalk(std::string_view text, bool bUtf8) : m_text(text), m_bUtf8(bUtf8) {}

    /// As TinyXmlVerdict orders them.
    static constexpr Verdict kBounds[] = {Verdict::Overrun, Verdict::CrowdedElement, Verdict::TooManyNodes,
                                          Verdict::TooManyAttributes, Verdict::TooDeep};

    bool Crossed(Verdict bound) const
    {
        switch (bound)
        {
        case Verdict::Overrun:
            return m_bOverrun;
        case Verdict::CrowdedElement:
            return m_bCrowdedElement;
        case Verdict::TooManyNodes:
            return m_nNodes > kMaxTinyXmlNodes;
        case Verdict::TooManyAttributes:
            return m_nAttributes > kMaxTinyXmlAttributes;
        case Verdict::TooDeep:
            return m_nDepth > kMaxTinyXmlNesting;
        case Verdict::Sound:
            break;
        }
        return false;
    }

    /// The first bound that any of the walks crossed.
    static Verdict FirstCrossed(std::initializer_list<const BoundsWalk*> walks)
    {
        for (const Verdict bound : kBounds)
        {
            if (std::ranges::any_of(walks, [bound](const BoundsWalk* pWalk) { return pWalk->Crossed(bound); }))
                return bound;
        }
        return Verdict::Sound;
    }

    Verdict Result() const { return FirstCrossed({this}); }

    bool Ended() const { return m_nPos >= m_text.size() || Result() != Verdict::Sound; }
    char Current() const { return m_text[m_nPos]; }
    bool At(std::string_view what) const { return m_text.substr(m_nPos).starts_with(what); }

    bool AtIgnoringCase(std::string_view what) const
    {
        const std::string_view here = m_text.substr(m_nPos, what.size());
        return std::ranges::equal(here, what, [](char a, char b) { return ToLower(a) == b; });
    }

    static char ToLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
    static bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static bool IsNameStart(char c)
    {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 127 || (ToLower(c) >= 'a' && ToLower(c) <= 'z') || c == '_';
    }
    static bool IsNameChar(char c)
    {
        return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
    }

    /// The end is looked for after the opening, which it may share characters with, as in "<!-->".
    void SkipPast(std::string_view end, size_t nOpening = 0)
    {
        const size_t nFound = m_text.find(end, m_nPos + nOpening);
        m_nPos = nFound == std::string_view::npos ? m_text.size() : nFound + end.size();
    }

    /// Returns true after a declaration at the top, when asked to stop there.
    bool Walk(bool bStopAfterTopDeclaration)
    {
        while (!Ended())
        {
            if (Current() != '<')
            {
                TextCharacter();
                continue;
            }

            m_bInText = false;
            if (At("</"))
            {
                // An end tag, or at the top a node that the parser skips as unknown.
                m_nNodes += m_nDepth == 0 ? 1 : 0;
                m_nDepth -= m_nDepth > 0 ? 1 : 0;
                SkipPast(">");
                continue;
            }

            ++m_nNodes;
            if (AtIgnoringCase("<?xml"))
            {
                const bool bTop = m_nDepth == 0;
                Declaration();
                if (bTop && bStopAfterTopDeclaration)
                    return true;
            }
            else if (At("<!--"))
                SkipPast("-->", 4);
            else if (At("<![CDATA["))
                SkipPast("]]>", 9);
            else if (m_nPos + 1 < m_text.size() && IsNameStart(m_text[m_nPos + 1]))
                StartTag();
            else
                SkipPast(">");
        }
        return false;
    }

    /// The parser drops a text between two tags that is only white space.
    void TextCharacter()
    {
        if (!m_bInText && !IsSpace(Current()))
        {
            m_bInText = true;
            ++m_nNodes;
        }
        StepCharacter();
    }

    /// Each attribute that the parser takes has its '=' outside the quoted values. A value without quotes may hold
    /// more, which can only count too many.
    void StartTag()
    {
        int nAttributes = 0;
        for (++m_nPos; !Ended(); ++m_nPos)
        {
            if (Current() == '"' || Current() == '\'')
                QuotedValue();
            if (Ended() || At("/>"))
                break;
            if (Current() == '=')
            {
                ++m_nAttributes;
                m_bCrowdedElement = ++nAttributes > kMaxTinyXmlElementAttributes;
            }
            else if (Current() == '>')
            {
                ++m_nDepth;
                break;
            }
        }
        SkipPast(">");
    }

    /// Leaves the walk on the closing quote.
    void QuotedValue()
    {
        const char quote = Current();
        for (++m_nPos; !Ended() && Current() != quote;)
            StepCharacter();
    }

    void Declaration()
    {
        m_nPos += 5;
        while (!Ended() && Current() != '>')
        {
            SkipSpace();
            if (AtIgnoringCase("version") || AtIgnoringCase("encoding") || AtIgnoringCase("standalone"))
                DeclarationAttribute();
            else
                while (!Ended() && Current() != '>' && !IsSpace(Current()))
                    ++m_nPos;
        }
        m_nPos += Ended() ? 0 : 1;
    }

    void DeclarationAttribute()
    {
        while (!Ended() && IsNameChar(Current()))
            ++m_nPos;
        SkipSpace();
        if (Ended() || Current() != '=')
            return;
        ++m_nPos;
        SkipSpace();
        if (!Ended() && (Current() == '"' || Current() == '\''))
        {
            QuotedValue();
            m_nPos += Ended() ? 0 : 1;
            return;
        }
        while (!Ended() && !IsSpace(Current()) && Current() != '/' && Current() != '>' && Current() != '"' &&
               Current() != '\'')
            ++m_nPos;
    }

    /// Read as UTF-8, the parser takes the byte order mark and two non-characters for white space.
    void SkipSpace()
    {
        while (!Ended())
        {
            if (m_bUtf8 && (At("\xEF\xBB\xBF") || At("\xEF\xBF\xBE") || At("\xEF\xBF\xBF")))
                m_nPos += 3;
            else if (IsSpace(Current()))
                ++m_nPos;
            else
                break;
        }
    }

    void StepCharacter()
    {
        const auto byte = static_cast<unsigned char>(Current());
        const size_t nLength = m_bUtf8 ? size_t(TiXmlBase::utf8ByteTable[byte]) : 1;
        if (nLength == 1 && byte == '&')
            m_nPos = ReferenceEnd();
        else if (m_nPos + nLength > m_text.size())
            m_bOverrun = true;
        else
            m_nPos += std::max<size_t>(nLength, 1);
    }

    /// The parser takes "&#" up to the next ';' for one character when what lies between that ';' and the nearest
    /// '#' (or 'x' after "&#x") before it is a number, whatever lies further back.
    size_t ReferenceEnd()
    {
        const size_t nNext = m_nPos + 1;
        if (m_nPos + 2 >= m_text.size() || m_text[m_nPos + 1] != '#')
            return nNext;

        const bool bHex = m_text[m_nPos + 2] == 'x';
        const size_t nFrom = m_nPos + (bHex ? 3 : 2);
        if (m_nSemicolon < nFrom)
            m_nSemicolon = m_text.find(';', nFrom);
        if (nFrom >= m_text.size() || m_nSemicolon == std::string_view::npos)
            return nNext;

        // The digits before a ';' are the same whichever reference reaches it, so each ';' is looked at once.
        ReferenceStart& start = bHex ? m_hexStart : m_decimalStart;
        if (start.nSemicolon != m_nSemicolon)
            start = {m_nSemicolon, NumberStart(m_nSemicolon, bHex)};
        return start.nAt != std::string_view::npos ? m_nSemicolon + 1 : nNext;
    }

    /// Where the number before the ';' begins: the position of its '#' or 'x', or npos when a character that is no
    /// digit comes first.
    size_t NumberStart(size_t nSemicolon, bool bHex) const
    {
        const char mark = bHex ? 'x' : '#';
        for (size_t i = nSemicolon; i-- > 0;)
        {
            const char c = m_text[i];
            if (c == mark)
                return i;
            const bool bDigit = (c >= '0' && c <= '9') || (bHex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
            if (!bDigit)
                return std::string_view::npos;
        }
        return std::string_view::npos;
    }

    struct ReferenceStart
    {
        size_t nSemicolon = std::string_view::npos;
        size_t nAt = std::string_view::npos;
    };

    std::string_view m_text;
    bool m_bUtf8;
    size_t m_nPos = 0;
    int m_nDepth = 0;
    int m_nNodes = 0;
    int m_nAttributes = 0;
    bool m_bInText = false;
    bool m_bOverrun = false;
    bool m_bCrowdedElement = false;
    size_t m_nSemicolon = 0;
    ReferenceStart m_hexStart;
    ReferenceStart m_decimalStart;
};

} // namespace

std::string AsTinyXmlReadsIt(std::string_view raw)
{
    raw = raw.substr(0, raw.find('\0'));
    std::string text;
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
    {
        text += raw[i] == '\r' ? '\n' : raw[i];
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
            ++i;
    }
    return text;
}

TinyXmlVerdict JudgeTinyXmlText(std::string_view text)
{
    return BoundsWalk::Judge(text);
}
