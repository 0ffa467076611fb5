#pragma once

#include "media/MediaFileList.h"

namespace NS_CU
{

/// The ring tones. The default one is not an entry of its own.
class CRingFileManager final : public CMediaFileList
{
public:
    static CRingFileManager* GetInstance();

    /// Ignores a position that no entry has.
    void SetDefaultRingFile(int nIndex);
    std::string GetDefaultRingFolder() const;
    std::string GetUserUploadRingFolder() const { return m_strImportFolder; }

private:
    CRingFileManager();
};

} // namespace NS_CU
