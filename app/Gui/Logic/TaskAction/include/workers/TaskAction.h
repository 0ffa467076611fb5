// Background work. Create an action, set its flags, receiver and parameters, and call TaskAction_ExecAction().
// Read its results when that returns (synchronous) or in the receiver's OnTaskActionCallback() (asynchronous).
// The creator may drop its reference at any time: a running action and its result hold their own.
#pragma once

#include <workers/ChObject.h>

#include <memory>
#include <mutex>

namespace NS_TA
{

class CTaskActionCallbackBase;
class CResultRoute;

/// Chooses the worker thread, and lets a receiver tell its actions apart.
enum TaskActionRequestType : int
{
    TA_REQUEST_NONE = 0,
    TA_REQUEST_LOCAL_FILE = 1,
    TA_REQUEST_NETWORK_FILE = 2,
    TA_REQUEST_LDAP = 3,
    TA_REQUEST_RING_FILE = 4,
    TA_REQUEST_CONTACT_SEARCH = 5, ///< Of several that wait, only the newest runs.
    TA_REQUEST_SUPER_SEARCH = 6,
    TA_REQUEST_SUPER_SEARCH_DATA = 7,
    TA_REQUEST_REMOTE_SEARCH = 8,
    TA_REQUEST_XML_BROWSER = 9,
    TA_REQUEST_CONTACT_FILE = 10,
    TA_REQUEST_CALLER_PICTURE = 11,
    TA_REQUEST_REMOTE_DOWNLOAD = 12,
};

/// The outcome of an action. A server's HTTP status up to 501 appears as it is.
enum TaskActionErrorType : int
{
    TA_NO_ERROR = 0,
    TA_PROTOCOL_NOT_SUPPORTED = 22,
    TA_NO_MEMORY = 40,
    TA_FILE_INVALID_PATH = 42,
    TA_FILE_OPEN_FAILED = 43,
    TA_FILE_NO_CONTENT = 44,
    TA_FILE_EMPTY = 45,
    TA_WRITE_NOT_SUPPORTED = 46,
    TA_LDAP_NOT_BOUND = 55,
    TA_LDAP_EMPTY_KEY = 56,
    TA_LDAP_SEARCH_FAILED = 57,
    TA_LDAP_NO_RESULT = 59,
    TA_LDAP_WRITE_NOT_SUPPORTED = 60,
    TA_URL_CHECK_FAILED = 73,
    TA_URL_CHECK_NOK = 74,
    TA_URL_CHECK_BAD_ANSWER = 75,
    TA_URL_CHECK_TIMEOUT = 76,
    TA_UNKNOWN_ERROR = 80,
    TA_REDIRECTED = 302,   ///< only for HTTPS downloads; plain HTTP follows its redirections
    TA_UNAUTHORIZED = 401, ///< also for a refused FTP login
    TA_NOT_FOUND = 404,    ///< also for a file missing on an FTP or TFTP server
    TA_LAST_SERVER_STATUS = 501,
};

/// One unit of work. The members of this base may be used on any thread. Those of a derived class belong to the
/// creator until execution starts, to the executing thread during Exec(), and then to the receiver.
class CTaskAction : public chObject
{
public:
    explicit CTaskAction(TaskActionRequestType eType = TA_REQUEST_NONE) : m_eRequestType(eType) {}

    virtual bool Exec() = 0;

    TaskActionRequestType GetRequestType() const { return m_eRequestType; }

    /// TA_UNKNOWN_ERROR until the action has run.
    TaskActionErrorType GetTaskActionErrorType() const { return m_eError; }
    void SetTaskActionErrorType(int nError) { m_eError = static_cast<TaskActionErrorType>(nError); }
    bool IsOperationSucceed() const { return m_eError == TA_NO_ERROR; }

    /// Reading (download, load, search) is the default; otherwise the action uploads or saves.
    void SetRead(bool bRead) { m_bRead = bRead; }
    bool IsRead() const { return m_bRead; }

    /// Synchronous, on the caller's thread, is the default.
    void SetSync(bool bSync) { m_bSync = bSync; }
    bool IsSync() const { return m_bSync; }

    /// For work that only tells a server of the user's choosing something, or asks it, and that nothing of the
    /// phone's own waits for: action URLs, URL checks. The pool keeps such actions to two of its workers, so that a
    /// slow server makes them wait and not the phone's own transfers.
    void SetBackground(bool bBackground) { m_bBackground = bBackground; }
    bool IsBackground() const { return m_bBackground; }

    /// The receiver may be changed, cleared or destroyed while the action runs.
    void SetCallback(CTaskActionCallbackBase* pReceiver);
    /// Null once the receiver is gone. Call through the pointer only on the receiver's thread; see SendToCallback().
    CTaskActionCallbackBase* GetCallback() const;
    /// Hands `pResult`, this action or a further one, to this action's receiver on that receiver's thread. Safe
    /// against the receiver's destruction. False when there is nobody to take it.
    bool SendToCallback(CTaskAction* pResult) const;

protected:
    void SetRequestType(TaskActionRequestType eType) { m_eRequestType = eType; }

    /// Stores the outcome and tells whether it is a success: `return Finish(TA_FILE_EMPTY);`
    bool Finish(int nError)
    {
        SetTaskActionErrorType(nError);
        return nError == TA_NO_ERROR;
    }

private:
    std::shared_ptr<CResultRoute> GetRoute() const;

    std::atomic<TaskActionRequestType> m_eRequestType;
    std::atomic<TaskActionErrorType> m_eError = TA_UNKNOWN_ERROR;
    std::atomic<bool> m_bRead = true;
    std::atomic<bool> m_bSync = true;
    std::atomic<bool> m_bBackground = false;
    mutable std::mutex m_routeMutex;
    std::shared_ptr<CResultRoute> m_pRoute;
};

using CTaskActionRef = chReferObjectT<CTaskAction>;

} // namespace NS_TA

/// For a synchronous action, what Exec() gave; the pool calls no receiver. For an asynchronous one, whether a worker
/// took it. False for null.
extern "C" bool TaskAction_ExecAction(NS_TA::CTaskAction* pAction);
