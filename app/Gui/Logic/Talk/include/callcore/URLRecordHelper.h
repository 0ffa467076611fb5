#pragma once

#include <workers/TaskActionCallbackBase.h>

#include <map>
#include <string>

class CCallInfo;

namespace NS_TA
{
class CNetworkFileAction;
}

/// Where the server's answer to a URL-record request is saved.
inline constexpr char URL_RECORD_REPLY_FILE[] = "/tmp/XmlURLRecordFile.xml";

/// Receives the finished URL-record requests, brings each answer to the call record that asked and releases the
/// action. The SIP stack may give an ended call's id to a new call, so an answer follows its record, never the id:
/// once the record is deleted, the answer is dropped. Used on the GUI thread only.
class CHelperURLRecord final : public NS_TA::CTaskActionCallbackBase
{
public:
    static CHelperURLRecord* GetInstance();

    /// Keeps the record, not its id, beside the request: see above. Ignored for a null action.
    void SetRecordCallID(NS_TA::CNetworkFileAction* pAction, const CCallInfo& call)
    {
        if (pAction != nullptr)
            m_mapCalls[pAction] = &call;
    }
    /// For an action that could not be started.
    void RemoveRecordCallID(NS_TA::CNetworkFileAction* pAction) { m_mapCalls.erase(pAction); }
    /// The record is being deleted: its request runs on, and the answer is dropped.
    void Forget(const CCallInfo& call);

    /// The text of the saved answer; empty when it has none.
    static std::string ReadReply();

    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    std::map<NS_TA::CNetworkFileAction*, const CCallInfo*> m_mapCalls;
};
