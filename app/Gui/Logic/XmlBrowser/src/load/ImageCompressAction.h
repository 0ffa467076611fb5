#pragma once

#include "LoadTypes.h"

enum COMPRESS_ERROR : int
{
    COMPRESS_OK = 0,
    COMPRESS_NO_FILE = 1,
    COMPRESS_BAD_SIZE = 2,
    COMPRESS_RESOLUTION_TOO_HIGH = 3,
    COMPRESS_FAILED = 4,
};

/// Has the scaling script fit a picture to the screen. It holds its worker until the script ends.
class CImageCompressAction : public CXMLBrowserAction
{
public:
    CImageCompressAction(std::string strImageFile, CompressImgParam param);

    bool Exec() override;

    const std::string& GetImageFile() const { return m_strImageFile; }
    CompressImgParam* GetParam() { return &m_param; }
    COMPRESS_ERROR GetErrorCode() const { return m_eErrorCode; }

private:
    COMPRESS_ERROR Compress() const;
    void RunScript() const;

    const std::string m_strImageFile;
    CompressImgParam m_param;
    COMPRESS_ERROR m_eErrorCode = COMPRESS_OK;
};
