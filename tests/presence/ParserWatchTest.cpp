// The session's XML parser on a thread of a test's own, fed directly, where a whole session would hide what it does
// inside the read that ends it.
#include "ParserMemory.h"
#include "ReadingBounds.h"

#include <xmpp/XmppClient.h>

#include <gtest/gtest.h>

#include <expat.h>

#include <future>
#include <string>

using NS_XMPP::CReadingBounds;

namespace
{

struct Outcome
{
    bool bWatched = false;
    XML_Status eStatus = XML_STATUS_ERROR;
    XML_Index nStoppedAt = -1;
    CReadingBounds::Bound eBound = CReadingBounds::Bound::None;
};

/// Reads `strText` in one read of a reading round, with a parser made and watched on a thread of its own, as a
/// session's is.
Outcome ReadInOneRound(const std::string& strText)
{
    return std::async(std::launch::async,
                      [&] {
                          CReadingBounds bounds;
                          NS_XMPP::WatchParsersWith(&bounds);
                          const XML_Parser parser = XML_ParserCreate_MM(nullptr, nullptr, nullptr);
                          Outcome outcome{.bWatched = NS_XMPP::LastParserWatched()};
                          bounds.StartServing();
                          bounds.BeginRound();
                          bounds.Awaited(true);
                          outcome.eStatus =
                              XML_Parse(parser, strText.data(), static_cast<int>(strText.size()), XML_FALSE);
                          outcome.nStoppedAt = XML_GetCurrentByteIndex(parser);
                          bounds.EndRound();
                          outcome.eBound = bounds.Passed(-1);
                          XML_ParserFree(parser);
                          NS_XMPP::WatchParsersWith(nullptr);
                          return outcome;
                      })
        .get();
}

} // namespace

TEST(XmppParserWatch, StopsAtADoctypeBeforeReadingWhatItDeclares)
{
    const std::string strText = "<!DOCTYPE s [<!ENTITY a 'x'>]><r>&a;</r>";
    const Outcome outcome = ReadInOneRound(strText);
    ASSERT_TRUE(outcome.bWatched);
    EXPECT_EQ(outcome.eStatus, XML_STATUS_SUSPENDED);
    EXPECT_GE(outcome.nStoppedAt, 0);
    EXPECT_LT(outcome.nStoppedAt, static_cast<XML_Index>(strText.find("<!ENTITY")));
    EXPECT_EQ(outcome.eBound, CReadingBounds::Bound::Doctype);
}
