#pragma once

#include <workers/TaskActionCallbackBase.h>

#include <map>
#include <string>

class CCallInfo;

namespace NS_TA
{
class CNetworkFileAction;
}

/// The answer files are named by this, the request's number and the extension.
inline constexpr char URL_RECORD_REPLY_FILE_PREFIX[] = "/tmp/XmlURLRecordFile";
inline constexpr char URL_RECORD_REPLY_FILE_EXTENSION[] = ".xml";

/// Receives the finished URL-record requests, brings each answer to the call record that asked and releases the
/// action. The SIP stack may give an ended call's id to a new call, so an answer follows its record, never the id:
/// once the record is deleted, the answer is dropped. Used on the GUI thread only.
///
/// Each request saves its answer to a file of its own, not to one file that all requests share, since two answers
/// may be saved before the first is read. The helper holds each request until its answer is handled, then deletes
/// the file. When the helper goes, at the program's exit once the workers have ended, the answers still outstanding
/// will never be read: their files go with it, so that none outlives the phone. The numbers start at 1 in each run.
class CHelperURLRecord final : public NS_TA::CTaskActionCallbackBase
{
public:
    static CHelperURLRecord* GetInstance();
    ~CHelperURLRecord() override;

    /// Where the answer to a new request is to be saved.
    std::string NewReplyFile();
    /// Keeps the record beside the request, not its id as the name says: see above. The helper drops the creator's
    /// reference from then on, once the answer is handled or when the helper goes. Ignored for a null action.
    void SetRecordCallID(NS_TA::CNetworkFileAction* pAction, const CCallInfo& call)
    {
        if (pAction != nullptr)
            m_mapCalls[pAction] = &call;
    }
    /// For an action that could not be started, whose creator's reference stays with the caller.
    void RemoveRecordCallID(NS_TA::CNetworkFileAction* pAction) { m_mapCalls.erase(pAction); }
    /// The record is being deleted: its request runs on, and the answer is dropped.
    void Forget(const CCallInfo& call);

    /// The text of an answer saved in that file; empty when it has none.
    static std::string ReadReply(const std::string& strFile);

    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    /// Every request whose answer has not been handled, with the record that asked; null once that is deleted.
    std::map<NS_TA::CNetworkFileAction*, const CCallInfo*> m_mapCalls;
    unsigned m_uLastReplyFile = 0;
};
