#include <workers/FileAction.h>

#include "WritablePath.h"

#include <kva/DeviceFiles.h>
#include <workers/TaskActionCallbackBase.h>

namespace NS_TA
{

TaskActionErrorType CFileAction::LoadFileContent()
{
    const std::optional<std::string> content = DeviceFiles::Read(m_strFilePath);
    if (!content)
        return TA_FILE_OPEN_FAILED;
    if (content->empty())
        return TA_FILE_EMPTY;

    m_strFileContent = content->c_str();
    return TA_NO_ERROR;
}

CLocalFileAction::CLocalFileAction(const std::string& strPath) : CFileAction(strPath)
{
    SetRequestType(TA_REQUEST_LOCAL_FILE);
}

bool CLocalFileAction::Read()
{
    return Finish(GetFilePath().empty() ? TA_FILE_INVALID_PATH : LoadFileContent());
}

bool CLocalFileAction::Write()
{
    if (GetFilePath().empty())
        return Finish(TA_FILE_INVALID_PATH);
    if (GetFileContent().empty())
        return Finish(TA_FILE_NO_CONTENT);
    if (!IsWritablePath(GetFilePath()))
        return Finish(TA_FILE_OPEN_FAILED);
    if (!DeviceFiles::Replace(GetFilePath(), GetFileContent()))
        return Finish(TA_UNKNOWN_ERROR);

    Finish(TA_NO_ERROR);
    if (CTaskActionCallbackBase* pReceiver = IsSync() ? GetCallback() : nullptr)
    {
        const CTaskActionRef keepAlive(this);
        pReceiver->OnTaskActionCallback(this);
    }
    return true;
}

} // namespace NS_TA
