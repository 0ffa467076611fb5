#include <callcore/DeleteManager.h>

#include "TalkLog.h"

#include <kva/Timer.h>

#include <algorithm>
#include <vector>

namespace
{

constexpr int FLUSH_DELAY_MS = 1;

/// Never destroyed: at exit the libraries that these objects' destructors call may be gone already.
std::vector<CBaseDeleteLater*>& Pending()
{
    static auto* const s_pPending = new std::vector<CBaseDeleteLater*>;
    return *s_pPending;
}

} // namespace

void CBaseDeleteLater::deleteLater()
{
    CDeleteManager::deleteLater(this);
}

void CDeleteManager::deleteLater(CBaseDeleteLater* pTarget)
{
    if (pTarget == nullptr)
        return;

    std::vector<CBaseDeleteLater*>& vecPending = Pending();
    if (std::find(vecPending.begin(), vecPending.end(), pTarget) != vecPending.end())
    {
        TALK_WARN("[deleteLater:Error] target already exist!!!\n");
        return;
    }
    vecPending.push_back(pTarget);
    timerSetThreadTimer(timerIdOf(vecPending), FLUSH_DELAY_MS);
}

bool CDeleteManager::OnTimer(uintptr_t uTimerID)
{
    if (uTimerID != timerIdOf(Pending()))
        return false;

    timerKillThreadTimer(uTimerID);
    DeleteTraget();
    return true;
}

void CDeleteManager::DeleteTraget()
{
    // By index, since a destructor may append.
    std::vector<CBaseDeleteLater*>& vecPending = Pending();
    for (size_t i = 0; i < vecPending.size(); ++i)
        delete std::exchange(vecPending[i], nullptr);
    vecPending.clear();
}
