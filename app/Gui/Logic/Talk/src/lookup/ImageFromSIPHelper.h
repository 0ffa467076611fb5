#pragma once

#include <workers/TaskActionCallbackBase.h>

#include <map>
#include <set>
#include <string>

class CSipPicAction;

/// Downloads callers' pictures, gives each to its call, and sees to it that none is left behind in /tmp.
/// A call has one download at a time: a URL that comes while one runs waits, replacing any that waited before it,
/// and starts when that one is done, if the call still names it. Used on the GUI thread only.
class CHelperImageFromSIP final : public NS_TA::CTaskActionCallbackBase
{
public:
    static CHelperImageFromSIP* GetInstance();

    /// True only for a file that this helper has downloaded itself and not yet deleted. A contact's picture that
    /// merely names the download folder, or climbs out of it, is never taken for one.
    static bool IsDownloadedPicture(const std::string& strPath);
    /// Deletes a downloaded picture that no call shows. Any other file is left alone.
    static void RemoveIfUnused(const std::string& strPath);

    /// Only for a call that the phone holds. False when the workers refuse the download.
    bool Download(int iCallID, const std::string& strURL);
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    bool IsPending(const std::string& strPath) const;
    const CSipPicAction* RunningFor(int iCallID) const;
    bool Start(int iCallID, const std::string& strURL);
    /// The URL that waited for the call's download of `strEnded`, which has just ended, if the call still names it.
    void StartWaiting(int iCallID, const std::string& strEnded);

    std::map<CSipPicAction*, int> m_mapCallIDs;
    /// The newest URL of each call whose download runs.
    std::map<int, std::string> m_mapWaiting;
    /// The files that downloads have written or are writing, by their normal path.
    std::set<std::string> m_setPictures;
};
