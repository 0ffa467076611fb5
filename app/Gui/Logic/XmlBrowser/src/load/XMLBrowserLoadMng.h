#pragma once

#include "LoadTypes.h"

#include <pushpages/PageActions.h>
#include <workers/TaskActionCallbackBase.h>

#include <list>
#include <optional>

class CImageCompressAction;
class CXMLParseAction;

namespace NS_TA
{
class CNetworkFileAction;
}

/// The next of 200 file names for pages and downloads, round and round.
std::string xGetUniqueLoadName();

/// A job whose result is still wanted.
struct LoadParam
{
    std::string key;       ///< the URL during a download, else the file that is worked on
    std::string localPath; ///< a downloaded file, which goes with the request
    LOAD_OPT_TYPE option;
    int elementId;
    LOAD_FILE_TYPE fileType;
    int hops = 0; ///< pages that opened pages by themselves to get here; 0 when a user or a pusher asked
};

/// Runs downloads, parsing and scaling on the workers and hands the results to the element manager. A result whose
/// request is gone is dropped. A page that opens pages while it is handed over (an Execute page) passes its count of
/// such steps on to them; after two steps in a row the next page is refused like a download that cannot start.
/// GUI thread only.
class CXMLBrowserLoadMng : public NS_TA::CTaskActionCallbackBase
{
public:
    static CXMLBrowserLoadMng* GetInstance();

    /// False when no job was started. Only scaling takes `pParam`.
    bool LoadFile(const std::string& strPath, LOAD_OPT_TYPE eOption, LOAD_FILE_TYPE eFileType, int nElementId,
                  const CompressImgParam* pParam);
    void CancelLoad();

    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    bool StartJob(const std::string& strPath, LOAD_OPT_TYPE eOption, LOAD_FILE_TYPE eFileType,
                  const CompressImgParam* pParam);
    bool Download(const std::string& strUrl, LOAD_FILE_TYPE eFileType);
    /// Downloads in flight are bounded, and so are chains of pages that open pages without the user.
    bool HasRoomFor(LOAD_FILE_TYPE eFileType) const;
    /// Of a page that is asked for now: one more than the page whose result is being delivered, if any.
    int NextPageHops() const { return m_nDeliveringHops + 1; }
    /// Tells the user when the file is too large.
    bool ParseXml(const std::string& strPath);
    bool CompressImage(const std::string& strPath, const CompressImgParam& param);
    /// Takes over the creator's reference.
    bool Start(NS_TA::CTaskAction* pAction);

    void OnDownloadDone(const NS_TA::CNetworkFileAction& action);
    void OnDownloadFailed(const LoadParam& request, bool bTooLarge);
    void OnParseXmlDone(CXMLParseAction& action);
    void OnCompressImageDone(CImageCompressAction& action);

    void AddLoadParam(LoadParam request);
    /// Removes it from the list before its result is delivered, which may start or cancel others.
    std::optional<LoadParam> TakeLoadParam(const std::string& strKey);
    static void FreeParam(const LoadParam& request);

    std::list<LoadParam> m_listPending;
    int m_nDownloads = 0;       ///< not yet back from the workers, wanted or not
    int m_nDeliveringHops = -1; ///< those of the page being handed to the element manager; -1 outside
};
