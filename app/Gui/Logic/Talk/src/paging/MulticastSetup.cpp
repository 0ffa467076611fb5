// How paging is wired to the transport, the settings and the network.

#include <callcore/MulticastPage.h>

#include "TalkLog.h"
#include "paging/PageListenList.h"
#include "paging/PageMedia.h"

#include <board/Network.h>
#include <kva/Messaging.h>
#include <kvamsg/KvaMsgHandler.h>
#include <multicast/Paging.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>

namespace
{

constexpr int LOWEST_PRIORITY = 10;

/// The transport's callbacks, which may run on its own thread.
template <bool bBegins>
void PostPageEvent(PAGING_PARAM_T* pPage)
{
    msgPostMsgToThreadEx(msgGetThreadByName(GUI_THREAD_NAME), PHONE_MSG_LISTEN_MULTICAST, bBegins, 0, sizeof(*pPage),
                         pPage);
}

int OnPageEvent(msgObject& msg)
{
    TALK_INFO("PHONE_MSG_LISTEN_MULTICAST [%d][%d]\n", msg.SignedWParam(), msg.SignedLParam());
    const std::optional<PAGING_PARAM_T> page = ReadExtraRecord<PAGING_PARAM_T>(msg);
    if (!page)
    {
        TALK_WARN("Not Multicast Paging Call In!\n");
        return -1;
    }

    if (msg.wParam != 0)
        CMulticastPage::GetInstance()->ReceiveCallInPage(*page);
    else
        CMulticastPage::GetInstance()->BreakOffCallInPage(*page);
    return true;
}

int OnConfigChange(msgObject& msg)
{
    if (msg.SignedWParam() == ST_MULTICAST_PAGING)
        CMulticastPage::GetInstance()->InitListenInfo();
    return true;
}

int OnNetworkEvent(msgObject&)
{
    CMulticastPage::GetInstance()->OnNetworkChange(netIsNetworkReady());
    return true;
}

void LogPage(const char* pszWhat, const PAGING_PARAM_T& page)
{
    TALK_INFO("%s: in[%d] group[%s:%d] codec[%s/%d] local[%s:%d] sender[%s]\n", pszWhat, page.paging_in, page.remoteIp,
              page.udpPort, page.codecName, page.payload, page.local_ip_address, page.localPort,
              page.request_ip_address);
}

} // namespace

CMulticastPage* CMulticastPage::GetInstance()
{
    static CMulticastPage s_instance;
    return &s_instance;
}

CMulticastPage::CMulticastPage()
    : m_pListenList(std::make_unique<CPageListenList>()), m_pMedia(std::make_unique<CPageMedia>())
{
}

CMulticastPage::~CMulticastPage()
{
    paging_exit();
}

bool CMulticastPage::InitInfo()
{
    const bool bStarted = paging_init() == 0;
    paging_set_debug_level(configParser_GetConfigInt(cfg::TraceLevel));
    paging_set_event_callback(PAGING_EVENT_RECEIVED, PostPageEvent<true>);
    paging_set_event_callback(PAGING_EVENT_ENDED, PostPageEvent<false>);

    // Only the transport's callbacks report pages: another program must not open one over the calls, or end one.
    msgKeepInProcess(PHONE_MSG_LISTEN_MULTICAST, PHONE_MSG_LISTEN_MULTICAST);
    KvaMsgHandler_RegisterMsgHandle(PHONE_MSG_LISTEN_MULTICAST, PHONE_MSG_LISTEN_MULTICAST, OnPageEvent);
    KvaMsgHandler_RegisterMsgHandle(BROAD_MSG_CONFIG_CHANGE, BROAD_MSG_CONFIG_CHANGE, OnConfigChange);
    KvaMsgHandler_RegisterMsgHandle(SYS_MSG_NETWORK_STATUS, SYS_MSG_NEW_IP, OnNetworkEvent);

    m_pMedia->LoadPorts();
    InitListenInfo();
    return bStarted;
}

void CMulticastPage::InitListenInfo()
{
    if (!netIsNetworkReady())
        return;

    const int iPriority = configParser_GetConfigInt(cfg::ReceivePriority);
    m_iReceivePriority = iPriority >= 0 && iPriority <= LOWEST_PRIORITY ? iPriority : 0;
    m_bReceiveActive = configParser_GetConfigInt(cfg::ReceiveActive) != 0;
    m_pMedia->LoadCodec();
    m_pListenList->Reload();
}

void CMulticastPage::OnNetworkChange(bool bReady)
{
    if (bReady)
        InitListenInfo();
    else
        m_pListenList->Clear();
}

bool CMulticastPage::BeMulticastIP(const std::string& strAddress) const
{
    return PageGroup::Parse(strAddress).has_value();
}

bool CMulticastPage::StartPagingTalk(const PAGING_PARAM_T* pParam)
{
    if (pParam == nullptr)
        return false;

    LogPage("StartPagingTalk", *pParam);
    return paging_start(pParam) == 0;
}

bool CMulticastPage::StopPagingTalk(const PAGING_PARAM_T* pParam, STOPPAGE eMode)
{
    if (pParam == nullptr)
        return false;

    LogPage("StopPagingTalk", *pParam);
    return paging_stop(pParam, eMode) == 0;
}
