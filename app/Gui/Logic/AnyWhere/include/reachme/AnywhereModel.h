#pragma once

#include <kvamsg/KvaMsgHandler.h>
#include <reachme/AnyWhereApi.h>
#include <workers/TaskAction.h>

class CAnywhereHttpActionHelper;
class IAnywhereCmdParser;

/// What stands behind <reachme/AnyWhereApi.h>, which describes the operations.
class CAnywhereModel
{
public:
    static CAnywhereModel* GetInstance();
    /// Requests that are under way are dropped without a notification.
    static void DestoryInstance();

    void SetLineID(int nLineID) { m_nLineID = nLineID; }
    int GetLineID() const { return m_nLineID; }
    void SetHost(const std::string& strHost);
    void SetTemporalDirPath(const std::string& strFolder);

    bool RequestLocationList();
    void RequestLocationDetail(const std::string& strNumber);
    void RequestQueryLocationExist(const std::string& strNumber);
    void RequestAddLocation(const SAYWLocation& location);
    void RequestModifyLocation(const std::string& strNumber, const SAYWLocation& location);
    bool RequestModifyMutilLocations(const std::vector<std::string>& vecNumbers, const SAYWLocationArray& locations);
    void RequestDeleteLocation(const std::string& strNumber);
    void RequestDeleteAllLocation();
    void CancelLatestRequest();
    void CancelAllRequest();

    void GetAllLocationsQueryResultList(SAYWLocationArray& locations) const { locations = m_cache; }
    int GetCachedLocationCount() const { return static_cast<int>(m_cache.size()); }
    bool GetCachedLocationInfoByNumber(const std::string& strNumber, SAYWLocation& location) const;
    bool GetLocationDetailQueryResult(SAYWLocation& location) const;
    bool CheckNumberExit(const char* pszNumber) const;
    void ClearCachedLocation() { m_cache.m_locatArr.clear(); }
    void RemoveCachedLocation(const std::string& strNumber);

    // From the runner.
    void OnBroadWorksCommandResponse(const IAnywhereCmdParser& command);
    void OnRequestError(ANYWHERE_ACTION eAction, NS_TA::TaskActionErrorType eError);

private:
    CAnywhereModel();
    ~CAnywhereModel();

    void SetUserIdNPassword();
    bool Start(std::unique_ptr<IAnywhereCmdParser> pCommand, ANYWHERE_ACTION eAction);
    void StartQuery(const std::string& strNumber, ANYWHERE_ACTION eAction);
    void StartModify(const std::string& strNumber, const SAYWLocation& location);
    void StartDelete(const std::string& strNumber);

    void OnListAnswer(const IAnywhereCmdParser& command);
    void OnQueryAnswer(const IAnywhereCmdParser& command, unsigned uNotification);
    void OnModifyAnswer(const IAnywhereCmdParser& command);
    void OnAnywhereNetworkException(const msgObject& msg);

    static CAnywhereModel* m_pInst;

    SAYWLocationArray m_cache;
    SAYWLocation m_queryResult;
    int m_nPendingDeletes = 0;
    int m_nPendingModifies = 0;
    int m_nLineID = -1;
    std::optional<int> m_loadedLineID; ///< whose settings the runner has
    const std::unique_ptr<CAnywhereHttpActionHelper> m_pRunner;
    CMsgSubscription m_networkWatch;
};
