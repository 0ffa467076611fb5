#include <workers/RingFileAction.h>

#include "DownloadHelper.h"

namespace NS_TA
{

bool CRingFileAction::Exec()
{
    if (!IsRead())
        return Finish(TA_WRITE_NOT_SUPPORTED);

    m_nRingIndex = kNoRingIndex;
    m_strSavedPath.clear();

    CNetworkFileActionDownloadHelper helper;
    helper.SetRemoteFilePath(m_strUrl);
    helper.SetExtraInfo(m_strExtraInfo);
    return Finish(helper.DownloadRingFile(m_nRingIndex, m_strSavedPath));
}

} // namespace NS_TA
