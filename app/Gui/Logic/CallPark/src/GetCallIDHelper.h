#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>

class CCallParkHelperBase;

/// The calls of a server's list whose details a lookup may ask for, one request each: ten times the calls that the
/// phone holds at once, so that the user's calls on other phones fit as well.
inline constexpr size_t MAX_PARK_CANDIDATES = 64;

struct CallsDetial
{
    std::string strCallId;
    std::string strUserDN; ///< of the remote party
};

/// Finds the server's id of a local call: asks for the user's calls and, when there are several, for the details of one
/// after the other until the remote party fits.
///
/// Its pending command owns it. So it goes exactly when the lookup is over, with a result, without one or cancelled,
/// and that finishes the receiver.
class GetCallIDHelper : public std::enable_shared_from_this<GetCallIDHelper>
{
public:
    explicit GetCallIDHelper(int nLocalCallId) : m_nLocalCallId(nLocalCallId) {}
    GetCallIDHelper(const GetCallIDHelper&) = delete;
    GetCallIDHelper& operator=(const GetCallIDHelper&) = delete;
    ~GetCallIDHelper();

    void GetCallID(std::weak_ptr<CCallParkHelperBase> pReceiver, const std::string& strRemoteNumber, int nAccountId);

    void OnCallsSummaryCallBack(const std::list<std::string>& listCallIds);
    void OnCallsDetialCallBark(const CallsDetial& detail);

private:
    void GetCallsDetial();
    bool IsValidCalls(const CallsDetial& detail) const;
    void Deliver(const std::string& strCallId) const;

    const int m_nLocalCallId;
    std::list<std::string> m_listCandidates;
    std::string m_strRemoteNumber;
    int m_nAccountId = -1;
    std::weak_ptr<CCallParkHelperBase> m_pReceiver;
};
