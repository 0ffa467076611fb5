/*
 * Replays the stored inputs of each entry point as ordinary tests. main registers one test per
 * table row, and each starts its own phone and feeds it the files of the matching corpus
 * directory.
 */
#include "EntryPoint.h"

#include <testsupport/BuildTree.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace
{

std::set<std::filesystem::path> CorpusOf(const std::string& strName)
{
    std::error_code error;
    // With an error code a missing directory gives an empty set instead of an exception, and
    // TestBody reports that. The set sorts the paths, so the order does not depend on the file
    // system.
    return {std::filesystem::directory_iterator(SourcePath("tests/fuzz/corpus/" + strName), error), {}};
}

std::string ContentOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class CorpusTest : public FuzzPhone
{
public:
    explicit CorpusTest(const EntryPoint& entry) : m_entry(entry) {}

    /// Each input goes in whole and cut in half.
    void TestBody() override
    {
        const std::set<std::filesystem::path> corpus = CorpusOf(m_entry.strName);
        ASSERT_FALSE(corpus.empty()) << "an entry point needs a seed";

        Start(m_entry);
        Feed(m_entry, "");
        for (const std::filesystem::path& path : corpus)
        {
            SCOPED_TRACE(path.filename());
            const std::string strInput = ContentOf(path);
            Feed(m_entry, strInput);
            // Five bytes become the first two, which tries records that break off early.
            Feed(m_entry, strInput.substr(0, strInput.size() / 2));
        }
        EXPECT_NE(TopDialog(), "");
    }

private:
    const EntryPoint& m_entry;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // The tests keep references to the rows, so the table must not grow from here on.
    for (const EntryPoint& entry : EntryPoints::All())
        testing::RegisterTest("CorpusDoesNoHarm", entry.strName.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                              [&entry]() -> FuzzPhone* { return new CorpusTest(entry); });
    return RUN_ALL_TESTS();
}
