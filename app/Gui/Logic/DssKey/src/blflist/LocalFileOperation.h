#pragma once

#include <keypanel/BLFListParse.h>
#include <workers/FileAction.h>

/// Parses the BLF list of one account on a worker thread.
class CLocalFileOperation final : public NS_TA::CLocalFileAction
{
public:
    CLocalFileOperation(const std::string& strBody, int nLineId) : CLocalFileAction(""), m_nBlfListLine(nLineId)
    {
        SetFileContent(strBody);
    }

    bool Read() override { return m_objBlfListParse.Parse(GetFileContent()); }

    int GetBLfListLine() const { return m_nBlfListLine; }
    const CBLFListParse& GetBLFListParse() const { return m_objBlfListParse; }

private:
    const int m_nBlfListLine;
    CBLFListParse m_objBlfListParse;
};
