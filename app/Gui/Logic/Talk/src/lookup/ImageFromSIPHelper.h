#pragma once

#include <workers/TaskActionCallbackBase.h>

#include <map>
#include <set>
#include <string>

class CCallInfo;
class CSipPicAction;

/// A caller's picture is saved under this, the call's id and the extension of its URL.
inline constexpr char CALLER_PICTURE_PATH_PREFIX[] = "/tmp/SIPPic";

/// Downloads callers' pictures, gives each to its call, and sees to it that none is left behind in /tmp: a picture goes
/// once no call shows it, and those still shown or downloading go with the helper, at the program's exit once the
/// workers have ended.
/// A call has one download at a time: a URL that comes while one runs waits, replacing any that waited before it,
/// and starts when that one is done, if the call still names it. A finished picture goes only to the call record
/// that asked for it, and only while that call still names its URL: the SIP stack may give an ended call's id to a
/// new call, whose own pictures then neither wait for the ended call's download nor share its file. Used on the GUI
/// thread only.
class CHelperImageFromSIP final : public NS_TA::CTaskActionCallbackBase
{
public:
    static CHelperImageFromSIP* GetInstance();
    ~CHelperImageFromSIP() override;

    /// True only for a file that this helper has downloaded itself and not yet deleted. A contact's picture that
    /// merely names the download folder, or climbs out of it, is never taken for one.
    static bool IsDownloadedPicture(const std::string& strPath);
    /// Deletes a downloaded picture that no call shows. Any other file is left alone.
    static void RemoveIfUnused(const std::string& strPath);

    /// Only for a call that the phone holds. False when the workers refuse the download.
    bool Download(const CCallInfo& call, const std::string& strURL);
    /// The record is being deleted: what it still downloads runs on, and its result is dropped.
    void Forget(const CCallInfo& call);
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    struct Owner
    {
        int iCallID;
        const CCallInfo* pCall; ///< null once the record is deleted
    };

    bool IsPending(const std::string& strPath) const;
    const CSipPicAction* RunningFor(const CCallInfo& call) const;
    std::string NewPath(int iCallID, const std::string& strURL) const;
    bool Start(const CCallInfo& call, const std::string& strURL);
    /// The URL that waited for the call's download of `strEnded`, which has just ended, if the call still names it.
    void StartWaiting(const Owner& owner, const std::string& strEnded);

    /// The downloads that run or wait for a worker, each with the id and the record of the call that started it.
    std::map<CSipPicAction*, Owner> m_mapDownloads;
    /// The newest URL of each call record whose download runs.
    std::map<const CCallInfo*, std::string> m_mapWaiting;
    /// The files that downloads have written or are writing, by their normal path.
    std::set<std::string> m_setPictures;
};
