#pragma once

#include <workers/TaskActionCallbackBase.h>

#include <map>
#include <string>

class CSipPicAction;

/// Downloads callers' pictures, gives each to its call, and sees to it that none is left behind in /tmp.
class CHelperImageFromSIP final : public NS_TA::CTaskActionCallbackBase
{
public:
    static CHelperImageFromSIP* GetInstance();

    static bool IsDownloadedPicture(const std::string& strPath);
    /// Deletes a downloaded picture that no call shows. Any other file is left alone.
    static void RemoveIfUnused(const std::string& strPath);

    void Download(int iCallID, const std::string& strURL);
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    std::map<CSipPicAction*, int> m_mapCallIDs;
};
