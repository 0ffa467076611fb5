#pragma once

#include <workers/TaskActionCallbackBase.h>

#include <map>
#include <string>

namespace NS_TA
{
class CNetworkFileAction;
}

/// Where the server's answer to a URL-record request is saved.
inline constexpr char URL_RECORD_REPLY_FILE[] = "/tmp/XmlURLRecordFile.xml";

/// Receives the finished URL-record requests, brings each answer to its call and releases the action.
class CHelperURLRecord final : public NS_TA::CTaskActionCallbackBase
{
public:
    static CHelperURLRecord* GetInstance();

    void SetRecordCallID(NS_TA::CNetworkFileAction* pAction, int iCallID);
    /// For an action that could not be started.
    void RemoveRecordCallID(NS_TA::CNetworkFileAction* pAction) { m_mapCallIDs.erase(pAction); }

    /// The text of the saved answer; empty when it has none.
    static std::string ReadReply();

    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    std::map<NS_TA::CNetworkFileAction*, int> m_mapCallIDs;
};
