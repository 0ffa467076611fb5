#pragma once

#include <workers/TaskActionCallbackBase.h>

#include <map>
#include <string>

class CCallInfo;

namespace NS_TA
{
class CNetworkFileAction;
}

/// Where the servers' answers to URL-record requests are saved, each request's to a file of its own that bears its
/// number: two answers may arrive before the first is read. The file goes once its answer has been handled.
inline constexpr char URL_RECORD_REPLY_FILE_PREFIX[] = "/tmp/XmlURLRecordFile";

/// Receives the finished URL-record requests, brings each answer to the call record that asked and releases the
/// action. The SIP stack may give an ended call's id to a new call, so an answer follows its record, never the id:
/// once the record is deleted, the answer is dropped. Used on the GUI thread only.
class CHelperURLRecord final : public NS_TA::CTaskActionCallbackBase
{
public:
    static CHelperURLRecord* GetInstance();

    /// Where the answer to a new request is to be saved.
    std::string NewReplyFile();
    /// Keeps the record beside the request, not its id as the name says: see above. Ignored for a null action.
    void SetRecordCallID(NS_TA::CNetworkFileAction* pAction, const CCallInfo& call)
    {
        if (pAction != nullptr)
            m_mapCalls[pAction] = &call;
    }
    /// For an action that could not be started.
    void RemoveRecordCallID(NS_TA::CNetworkFileAction* pAction) { m_mapCalls.erase(pAction); }
    /// The record is being deleted: its request runs on, and the answer is dropped.
    void Forget(const CCallInfo& call);

    /// The text of an answer saved in that file; empty when it has none.
    static std::string ReadReply(const std::string& strFile);

    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    std::map<NS_TA::CNetworkFileAction*, const CCallInfo*> m_mapCalls;
    unsigned m_uLastReplyFile = 0;
};
