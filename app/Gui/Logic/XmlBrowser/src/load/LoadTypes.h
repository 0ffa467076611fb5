#pragma once

#include <workers/TaskAction.h>

#include <string>

/// Bit flags.
enum LOAD_OPT_TYPE : int
{
    LOAD_OPT_DOWNLOAD = 1,
    LOAD_OPT_PARSE = 2,
    LOAD_OPT_COMPRESS = 4,
    LOAD_OPT_DOWNLOAD_AND_PARSE = LOAD_OPT_DOWNLOAD | LOAD_OPT_PARSE,
};

enum LOAD_FILE_TYPE : int
{
    LOAD_FILE_PAGE = 1,
    LOAD_FILE_IMAGE = 2,
};

/// Fetched pictures are kept apart, because the page chooses their names.
inline constexpr char XB_IMAGE_FOLDER[] = "/tmp/xmlBrowser/";

struct CompressImgParam
{
    std::string path; ///< for the scaled picture
    int width = 0;
    int height = 0;
    int limit = 0; ///< the most pixels that the original may have
    bool result = false;
};

/// The base of the browser's own background jobs.
class CXMLBrowserAction : public NS_TA::CTaskAction
{
public:
    LOAD_OPT_TYPE GetLoadActionType() const { return m_eLoadType; }

protected:
    explicit CXMLBrowserAction(LOAD_OPT_TYPE eLoadType)
        : CTaskAction(NS_TA::TA_REQUEST_XML_BROWSER), m_eLoadType(eLoadType)
    {
    }

private:
    const LOAD_OPT_TYPE m_eLoadType;
};
