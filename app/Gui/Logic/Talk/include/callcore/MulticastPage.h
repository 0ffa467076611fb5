#pragma once

#include <multicast/PagingParam.h>

#include <deque>
#include <memory>
#include <string>

class CCallInfo;
class CDssKeyBindSession;
class CPageListenList;
class CPageMedia;
class CSingleSession;
struct RECPage_Info;

/// A page that is received has its priority, 1 (highest) to 10, as its call id; one that is sent has this.
inline constexpr int PAGE_OUT_CALL_ID = 0;

/// Paging without SIP: sends the microphone to a multicast group and plays the groups that the phone listens to.
///
/// Every page that is taken becomes a talking session. One that may not interrupt what is going on waits, and is
/// offered again whenever a session ends. GUI thread only: the transport's events arrive as messages.
class CMulticastPage
{
public:
    static CMulticastPage* GetInstance();
    ~CMulticastPage();

    /// Starts the transport and listens to the configured groups.
    bool InitInfo();
    /// Reads the receive settings and the listen addresses anew; does nothing without a network.
    void InitListenInfo();
    void OnNetworkChange(bool bReady);

    /// True for "ip:port" with an IPv4 multicast address.
    bool BeMulticastIP(const std::string& strAddress) const;

    /// Pages a group. The key, if given, shows the page.
    bool CallPageOut(const std::string& strLabel, const std::string& strAddress, CDssKeyBindSession* pKey);
    /// A page has begun. True when it was taken.
    bool ReceiveCallInPage(const PAGING_PARAM_T& page);
    /// Its sender has ended a page. True when a session ended with it.
    bool BreakOffCallInPage(const PAGING_PARAM_T& page);
    /// Offers the waiting pages again. Always true.
    bool RestartWaitPage();

    /// Starts or stops the RTP of a call; false, and nothing done, when that call is no page.
    bool PagingTalkSwitch(const CSingleSession* pSession, bool bStart);
    /// The same for the first page with that call id. Pages of one priority share theirs.
    bool PagingTalkSwitch(int iCallID, bool bStart);
    bool StartPagingTalk(const PAGING_PARAM_T* pParam);
    bool StopPagingTalk(const PAGING_PARAM_T* pParam, STOPPAGE eMode);

private:
    enum RECV_VERDICT
    {
        RECV_TAKE = 0,
        RECV_WAIT = 1,
        RECV_DROP = 2,
    };

    CMulticastPage();

    RECV_VERDICT CheckRecvCondition(int iPriority) const;
    bool MayInterrupt(int iPriority) const;
    bool TakePage(const PAGING_PARAM_T& page, const RECPage_Info& entry);
    void ForgetWaitingPage(const PAGING_PARAM_T& page);
    void StartPageSession(CSingleSession& session, CCallInfo* pCallInfo);

    const std::unique_ptr<CPageListenList> m_pListenList;
    const std::unique_ptr<CPageMedia> m_pMedia;
    std::deque<PAGING_PARAM_T> m_queueWaiting;
    int m_iReceivePriority = 0;    ///< the lowest priority that interrupts an ordinary call; 0: none does
    bool m_bReceiveActive = false; ///< a page may interrupt a page
};
