#pragma once

#include "ParseData.h"
#include "load/LoadTypes.h"

/// Reads one page file on a worker. It touches nothing but the file and its own fields.
class CXMLParseAction : public CXMLBrowserAction
{
public:
    explicit CXMLParseAction(std::string strFileName);

    bool Exec() override;

    const std::string& GetFileName() const { return m_strFileName; }
    PARSE_ERROR GetErrorCode() const { return m_eErrorCode; }
    /// Null after a failure, and the second time.
    std::unique_ptr<XMLParseData> TakeoutData() { return std::move(m_pData); }

private:
    PARSE_ERROR ParseFile(XMLParseData& page) const;

    const std::string m_strFileName;
    std::unique_ptr<XMLParseData> m_pData;
    PARSE_ERROR m_eErrorCode = PARSE_OK;
};
