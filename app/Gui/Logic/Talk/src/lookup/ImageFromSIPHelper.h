#pragma once

#include <workers/TaskActionCallbackBase.h>

#include <map>
#include <set>
#include <string>

class CSipPicAction;

/// Downloads callers' pictures, gives each to its call, and sees to it that none is left behind in /tmp.
class CHelperImageFromSIP final : public NS_TA::CTaskActionCallbackBase
{
public:
    static CHelperImageFromSIP* GetInstance();

    /// True only for a file that this helper has downloaded itself and not yet deleted. A contact's picture that
    /// merely names the download folder, or climbs out of it, is never taken for one.
    static bool IsDownloadedPicture(const std::string& strPath);
    /// Deletes a downloaded picture that no call shows. Any other file is left alone.
    static void RemoveIfUnused(const std::string& strPath);

    void Download(int iCallID, const std::string& strURL);
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    bool IsPending(const std::string& strPath) const;

    std::map<CSipPicAction*, int> m_mapCallIDs;
    /// The files that downloads have written or are writing, by their normal path.
    std::set<std::string> m_setPictures;
};
