#include "GetCallIDHelper.h"

#include "LookupCommands.h"
#include "ParkHelpers.h"
#include "ParkLog.h"

namespace
{

/// "tel:+1 (555) 010-0200" and "sip:15550100200@host" both give "15550100200".
std::string BareNumber(std::string_view address)
{
    for (const std::string_view scheme : {"tel:", "sip:"})
    {
        if (address.starts_with(scheme))
            address.remove_prefix(scheme.size());
    }
    std::string strNumber(address.substr(0, address.find('@')));
    std::erase_if(strNumber, [](char ch) { return std::string_view("+-(). ").find(ch) != std::string_view::npos; });
    return strNumber;
}

} // namespace

GetCallIDHelper::~GetCallIDHelper()
{
    if (const auto pReceiver = m_pReceiver.lock())
        pReceiver->OnProcessCmdFinish();
}

void GetCallIDHelper::GetCallID(std::weak_ptr<CCallParkHelperBase> pReceiver, const std::string& strRemoteNumber,
                                int nAccountId)
{
    m_pReceiver = std::move(pReceiver);
    m_strRemoteNumber = strRemoteNumber;
    m_nAccountId = nAccountId;
    StartParkCommand(std::make_unique<CAllCallsSummaryActionCmd>(shared_from_this(), m_nLocalCallId), m_nAccountId);
}

void GetCallIDHelper::OnCallsSummaryCallBack(const std::list<std::string>& listCallIds)
{
    if (listCallIds.empty())
    {
        PARK_INFO("GetCallIDHelper::OnCallsSummaryCallBack Call Id Is Null\n");
    }
    else if (listCallIds.size() == 1)
    {
        Deliver(listCallIds.front());
    }
    else
    {
        m_listCandidates = listCallIds;
        GetCallsDetial();
    }
}

void GetCallIDHelper::OnCallsDetialCallBark(const CallsDetial& detail)
{
    if (IsValidCalls(detail))
        Deliver(detail.strCallId);
    else
        GetCallsDetial();
}

void GetCallIDHelper::GetCallsDetial()
{
    if (m_listCandidates.empty())
        return;

    auto pCommand =
        std::make_unique<CCallsDetialActionCmd>(shared_from_this(), m_nLocalCallId, m_listCandidates.front());
    m_listCandidates.pop_front();
    StartParkCommand(std::move(pCommand), m_nAccountId);
}

bool GetCallIDHelper::IsValidCalls(const CallsDetial& detail) const
{
    // The server gives the full number where the call may know only the extension.
    const std::string strRemote = BareNumber(m_strRemoteNumber);
    return !strRemote.empty() && BareNumber(detail.strUserDN).ends_with(strRemote);
}

void GetCallIDHelper::Deliver(const std::string& strCallId) const
{
    if (const auto pReceiver = m_pReceiver.lock(); pReceiver != nullptr && !strCallId.empty())
        pReceiver->ProcessCallIDCallBack(strCallId);
}
