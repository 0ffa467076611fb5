#include <multicast/Paging.h>
#include <multicast/PagingSimulator.h>

#include <logsink/Log.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace
{

constexpr int SUCCESS = 0;
constexpr int FAILURE = -1;

struct State
{
    bool bStarted = false;
    int nDebugLevel = 0;
    PagingCallback pOnReceived = nullptr;
    PagingCallback pOnEnded = nullptr;
    std::vector<std::string> vecGroups;
    std::vector<PAGING_PARAM_T> vecRunning;
    std::optional<STOPPAGE> eLastStopMode;
};

/// Holds the one State, which is never destroyed because paging_exit runs from a static destructor.
class Transport
{
public:
    Transport() : m_lock(Shared().mutex) {}
    State* operator->() const { return &Shared().state; }
    State& operator*() const { return Shared().state; }

private:
    struct Guarded
    {
        std::mutex mutex;
        State state;
    };

    static Guarded& Shared()
    {
        static auto* const s_pShared = new Guarded;
        return *s_pShared;
    }

    const std::lock_guard<std::mutex> m_lock;
};

std::string GroupOf(const PAGING_PARAM_T& page)
{
    return std::string(page.remoteIp, strnlen(page.remoteIp, sizeof(page.remoteIp))) + ':' +
           std::to_string(page.udpPort);
}

bool IsListened(const State& state, const PAGING_PARAM_T& page)
{
    return std::find(state.vecGroups.begin(), state.vecGroups.end(), GroupOf(page)) != state.vecGroups.end();
}

bool Accepts(const State& state, const char* pszRequest, const PAGING_PARAM_T* pParam)
{
    if (!state.bStarted || pParam == nullptr)
        return false;
    if (state.nDebugLevel > 0)
        app_log(LOG_MODULE_PLATFORM, APP_LOG_DEBUG, "paging: %s %s", pszRequest, GroupOf(*pParam).c_str());
    return true;
}

bool ForgetRunning(State& state, const PAGING_PARAM_T& page)
{
    return 0 != std::erase_if(state.vecRunning, [&page](const PAGING_PARAM_T& running) {
               return running.localPort == page.localPort && GroupOf(running) == GroupOf(page);
           });
}

bool Raise(PagingCallback State::*pEvent, PAGING_PARAM_T page)
{
    PagingCallback pCallback = nullptr;
    if (const Transport transport; IsListened(*transport, page))
        pCallback = (*transport).*pEvent;
    if (pCallback == nullptr)
        return false;

    pCallback(&page);
    return true;
}

} // namespace

int paging_init()
{
    Transport()->bStarted = true;
    return SUCCESS;
}

void paging_exit()
{
    *Transport() = {};
}

void paging_set_debug_level(int nLevel)
{
    Transport()->nDebugLevel = nLevel;
}

int paging_set_event_callback(int nEvent, PagingCallback pCallback)
{
    if (nEvent != PAGING_EVENT_RECEIVED && nEvent != PAGING_EVENT_ENDED)
        return FAILURE;

    const Transport transport;
    (nEvent == PAGING_EVENT_RECEIVED ? transport->pOnReceived : transport->pOnEnded) = pCallback;
    return SUCCESS;
}

int paging_add_listen(const PAGING_PARAM_T* pParam)
{
    const Transport transport;
    if (!Accepts(*transport, "listen to", pParam) || IsListened(*transport, *pParam))
        return FAILURE;

    transport->vecGroups.push_back(GroupOf(*pParam));
    return SUCCESS;
}

int paging_remove_listen(const PAGING_PARAM_T* pParam)
{
    const Transport transport;
    const bool bRemoved = Accepts(*transport, "leave", pParam) && std::erase(transport->vecGroups, GroupOf(*pParam));
    return bRemoved ? SUCCESS : FAILURE;
}

int paging_start(const PAGING_PARAM_T* pParam)
{
    const Transport transport;
    if (!Accepts(*transport, "start", pParam))
        return FAILURE;

    ForgetRunning(*transport, *pParam);
    transport->vecRunning.push_back(*pParam);
    return SUCCESS;
}

int paging_stop(const PAGING_PARAM_T* pParam, int nMode)
{
    const Transport transport;
    if (!Accepts(*transport, "stop", pParam) || !ForgetRunning(*transport, *pParam))
        return FAILURE;

    transport->eLastStopMode = static_cast<STOPPAGE>(nMode);
    return SUCCESS;
}

namespace PagingSimulator
{

bool BeginPage(const PAGING_PARAM_T& page)
{
    return Raise(&State::pOnReceived, page);
}

bool EndPage(const PAGING_PARAM_T& page)
{
    return Raise(&State::pOnEnded, page);
}

std::vector<std::string> GetListenedGroups()
{
    return Transport()->vecGroups;
}

std::vector<PAGING_PARAM_T> GetRunningPages()
{
    return Transport()->vecRunning;
}

std::optional<STOPPAGE> GetLastStopMode()
{
    return Transport()->eLastStopMode;
}

} // namespace PagingSimulator
