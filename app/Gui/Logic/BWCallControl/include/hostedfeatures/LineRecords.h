#pragma once

#include <map>

/// A service's record for each line, and the current line: the one that a caller has named last.
template <class Record>
class CLineRecords
{
public:
    static constexpr int NO_LINE = -1;

    int GetCurrentLine() const { return m_nCurrentLineID; }
    void SetCurrentLine(int nLineID) { m_nCurrentLineID = nLineID; }

    void Save(const Record& record, int nLineID) { m_mapRecords[nLineID] = record; }

    /// Makes the line current, unless it is NO_LINE, and copies the current line's record. False while there is none.
    bool Get(Record& record, int nLineID)
    {
        if (nLineID != NO_LINE)
            m_nCurrentLineID = nLineID;
        if (m_nCurrentLineID == NO_LINE)
            return false;

        record = m_mapRecords[m_nCurrentLineID];
        return true;
    }

private:
    std::map<int, Record> m_mapRecords;
    int m_nCurrentLineID = NO_LINE;
};
