#include <reachme/AnywhereModel.h>

#include "AnywhereHttpActionHelper.h"
#include "AnywhereLog.h"

#include <KVALib/_chTrace.h>
#include <kva/Clock.h>
#include <protocol/SystemMessages.h>

#include <algorithm>

namespace
{

/// The requests of a batch are spaced for the server's sake; they do not wait for one another.
constexpr int MODIFY_SPACING_MS = 2;
constexpr int DELETE_SPACING_MS = 20;

void Notify(unsigned uNotification, bool bFound = false)
{
    KvaMsgHandler_NotifyApp(false, uNotification, bFound, 0);
}

SAYWLocation LocationOf(const IAnywhereCmdParser& command)
{
    SAYWLocation location;
    static_cast<const CAnywhereAddLocationCmdParser&>(command).GetLocationData(location);
    return location;
}

} // namespace

CAnywhereModel* CAnywhereModel::m_pInst = nullptr;

CAnywhereModel* CAnywhereModel::GetInstance()
{
    if (m_pInst == nullptr)
        m_pInst = new CAnywhereModel;
    return m_pInst;
}

void CAnywhereModel::DestoryInstance()
{
    delete std::exchange(m_pInst, nullptr);
}

CAnywhereModel::CAnywhereModel()
    : m_pRunner(std::make_unique<CAnywhereHttpActionHelper>(*this)),
      m_networkWatch(BROAD_MSG_NETWORK_EXCEPTION, [this](msgObject& msg) { OnAnywhereNetworkException(msg); })
{
}

CAnywhereModel::~CAnywhereModel() = default;

void CAnywhereModel::SetHost(const std::string& strHost)
{
    m_pRunner->SetHost(strHost);
}

void CAnywhereModel::SetTemporalDirPath(const std::string& strFolder)
{
    m_pRunner->SetTemporalDirPath(strFolder);
}

bool CAnywhereModel::RequestLocationList()
{
    SetUserIdNPassword();
    ClearCachedLocation();
    return Start(std::make_unique<CAnywhereLocationsCmdParser>(XSI_METHOD_GET), ANYWHERE_ACTION_LIST);
}

void CAnywhereModel::RequestLocationDetail(const std::string& strNumber)
{
    StartQuery(strNumber, ANYWHERE_ACTION_DETAIL);
}

void CAnywhereModel::RequestQueryLocationExist(const std::string& strNumber)
{
    StartQuery(strNumber, ANYWHERE_ACTION_QUERY_EXIST);
}

void CAnywhereModel::RequestAddLocation(const SAYWLocation& location)
{
    SetUserIdNPassword();
    Start(std::make_unique<CAnywhereAddLocationCmdParser>(location), ANYWHERE_ACTION_ADD);
}

void CAnywhereModel::RequestModifyLocation(const std::string& strNumber, const SAYWLocation& location)
{
    // The change goes to the server that the location was read from.
    if (m_loadedLineID != m_nLineID)
        SetUserIdNPassword();
    m_nPendingModifies = 1;
    StartModify(strNumber, location);
}

bool CAnywhereModel::RequestModifyMutilLocations(const std::vector<std::string>& vecNumbers,
                                                 const SAYWLocationArray& locations)
{
    SetUserIdNPassword();
    const size_t uCount = std::min(vecNumbers.size(), locations.size());
    m_nPendingModifies = static_cast<int>(uCount);
    for (size_t i = 0; i < uCount; ++i)
    {
        StartModify(vecNumbers[i], locations.m_locatArr[i]);
        kvaSleep(MODIFY_SPACING_MS);
    }
    return uCount > 0;
}

void CAnywhereModel::RequestDeleteLocation(const std::string& strNumber)
{
    m_nPendingDeletes = 1;
    StartDelete(strNumber);
}

void CAnywhereModel::RequestDeleteAllLocation()
{
    m_nPendingDeletes = GetCachedLocationCount();
    for (const SAYWLocation& location : m_cache)
    {
        StartDelete(location.strPhoneNumber);
        kvaSleep(DELETE_SPACING_MS);
    }
}

void CAnywhereModel::CancelLatestRequest()
{
    m_pRunner->CancelLatestRequest();
}

void CAnywhereModel::CancelAllRequest()
{
    m_pRunner->CancelAllRequest();
}

bool CAnywhereModel::GetCachedLocationInfoByNumber(const std::string& strNumber, SAYWLocation& location) const
{
    const auto found = std::find(m_cache.begin(), m_cache.end(), strNumber);
    if (found != m_cache.end())
        location = *found;
    return found != m_cache.end();
}

bool CAnywhereModel::GetLocationDetailQueryResult(SAYWLocation& location) const
{
    location = m_queryResult;
    return !location.strPhoneNumber.empty();
}

bool CAnywhereModel::CheckNumberExit(const char* pszNumber) const
{
    return pszNumber != nullptr && std::any_of(m_cache.begin(), m_cache.end(), [=](const SAYWLocation& location) {
               const std::string& strCached = location.strPhoneNumber;
               return strCached.substr(strCached.starts_with('0') ? 1 : 0) == pszNumber;
           });
}

void CAnywhereModel::RemoveCachedLocation(const std::string& strNumber)
{
    if (const auto found = std::find(m_cache.begin(), m_cache.end(), strNumber); found != m_cache.end())
        m_cache.m_locatArr.erase(found);
}

void CAnywhereModel::OnBroadWorksCommandResponse(const IAnywhereCmdParser& command)
{
    AYW_INFO("CAnywhereModel:CmdAction(%d)\n", command.GetActionType());
    switch (command.GetActionType())
    {
    case ANYWHERE_ACTION_LIST:
        OnListAnswer(command);
        break;
    case ANYWHERE_ACTION_DETAIL:
        OnQueryAnswer(command, ANYWHERE_NOTIFY_DETAIL_READ);
        break;
    case ANYWHERE_ACTION_QUERY_EXIST:
        OnQueryAnswer(command, ANYWHERE_NOTIFY_EXIST_ANSWERED);
        break;
    case ANYWHERE_ACTION_DELETE:
        if (--m_nPendingDeletes == 0)
            Notify(ANYWHERE_NOTIFY_DELETED);
        break;
    case ANYWHERE_ACTION_MODIFY:
        OnModifyAnswer(command);
        break;
    case ANYWHERE_ACTION_ADD:
        Notify(ANYWHERE_NOTIFY_ADDED);
        break;
    case ANYWHERE_ACTION_NONE:
        AYW_WARN("CAnywhereModel::OnBroadWorksCommandResponse unknown response.\n");
        break;
    }
}

void CAnywhereModel::OnRequestError(ANYWHERE_ACTION eAction, NS_TA::TaskActionErrorType eError)
{
    KvaMsgHandler_NotifyApp(false, ANYWHERE_NOTIFY_FAILED, eAction, eError);
}

void CAnywhereModel::SetUserIdNPassword()
{
    KVA_CHECK(m_nLineID > -1);
    m_pRunner->GetUserInfo(m_nLineID);
    m_loadedLineID = m_nLineID;
}

bool CAnywhereModel::Start(std::unique_ptr<IAnywhereCmdParser> pCommand, ANYWHERE_ACTION eAction)
{
    pCommand->SetActionType(eAction);
    if (m_pRunner->DoAction(std::move(pCommand)) == XSI_ACTION_ACCEPTED)
        return true;

    const bool bQuery = eAction == ANYWHERE_ACTION_DETAIL || eAction == ANYWHERE_ACTION_QUERY_EXIST;
    AYW_WARN("%s failed.\n", bQuery ? "RequestLocationDetail" : "RequestLocationList");
    return false;
}

void CAnywhereModel::StartQuery(const std::string& strNumber, ANYWHERE_ACTION eAction)
{
    SetUserIdNPassword();
    m_queryResult.clear();
    Start(std::make_unique<CAnywhereModifyLoactionCmdParser>(XSI_METHOD_GET, strNumber), eAction);
}

void CAnywhereModel::StartModify(const std::string& strNumber, const SAYWLocation& location)
{
    Start(std::make_unique<CAnywhereModifyLoactionCmdParser>(XSI_METHOD_PUT, strNumber, location),
          ANYWHERE_ACTION_MODIFY);
}

void CAnywhereModel::StartDelete(const std::string& strNumber)
{
    SetUserIdNPassword();
    Start(std::make_unique<CAnywhereModifyLoactionCmdParser>(XSI_METHOD_DELETE, strNumber), ANYWHERE_ACTION_DELETE);
}

void CAnywhereModel::OnListAnswer(const IAnywhereCmdParser& command)
{
    const auto& list = static_cast<const CAnywhereLocationsCmdParser&>(command);
    if (!list.IsAnswerRecognised())
    {
        OnRequestError(ANYWHERE_ACTION_LIST, NS_TA::TA_UNKNOWN_ERROR);
        return;
    }
    list.GetLocationArray(m_cache);
    Notify(ANYWHERE_NOTIFY_LIST_READ);
}

void CAnywhereModel::OnQueryAnswer(const IAnywhereCmdParser& command, unsigned uNotification)
{
    m_queryResult = LocationOf(command);
    Notify(uNotification, !m_queryResult.strPhoneNumber.empty());
}

void CAnywhereModel::OnModifyAnswer(const IAnywhereCmdParser& command)
{
    const SAYWLocation location = LocationOf(command);
    if (const auto found = std::find(m_cache.begin(), m_cache.end(), location.strPhoneNumber); found != m_cache.end())
        *found = location;
    if (--m_nPendingModifies == 0)
        Notify(ANYWHERE_NOTIFY_MODIFIED);
}

void CAnywhereModel::OnAnywhereNetworkException(const msgObject& msg)
{
    if (msg.wParam == 0)
        m_pRunner->OnNetworkException();
}
