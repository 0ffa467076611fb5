/*
 * Keeps the table of entry points that the fuzzer and the replay tests share, and builds the
 * common kinds of feed. Rows arrive while static objects are constructed, before main.
 */
#include "EntryPoint.h"

#include <protocol/SystemMessages.h>

#include <utility>

namespace
{

std::vector<EntryPoint>& Table()
{
    // A local static exists at the first call, whichever source file's rows are constructed first.
    static std::vector<EntryPoint> s_rows;
    return s_rows;
}

} // namespace

EntryPoints::EntryPoints(std::initializer_list<EntryPoint> rows)
{
    // Adding rows can move the table, so pointers from Find() hold only once all rows are in.
    Table().insert(Table().end(), rows);
}

const std::vector<EntryPoint>& EntryPoints::All()
{
    return Table();
}

const EntryPoint* EntryPoints::Find(std::string_view name)
{
    for (const EntryPoint& entry : Table())
    {
        if (entry.strName == name)
            return &entry;
    }
    return nullptr;
}

EntryPoint::Feed AsMessage(unsigned uMessage, int wParam, int lParam)
{
    return [=](FuzzPhone& phone, const std::string& strInput) { phone.Post(uMessage, wParam, lParam, strInput); };
}

EntryPoint::Feed AsFile(const std::string& strPath, int nSection, int lParam)
{
    return [=](FuzzPhone& phone, const std::string& strInput) {
        phone.Root().Write(strPath, strInput);
        phone.Post(BROAD_MSG_CONFIG_CHANGE, nSection, lParam);
    };
}

uint8_t InputReader::Byte()
{
    if (AtEnd())
        return 0;
    const auto uByte = static_cast<uint8_t>(m_rest.front());
    m_rest.remove_prefix(1);
    return uByte;
}

std::string InputReader::Line()
{
    std::string strLine(m_rest.substr(0, m_rest.find('\n')));
    // Without a line end there is nothing more to drop: for "ab" this removes 2, not 3.
    m_rest.remove_prefix(std::min(strLine.size() + 1, m_rest.size()));
    return strLine;
}

std::string InputReader::Rest()
{
    return std::string(std::exchange(m_rest, {}));
}
