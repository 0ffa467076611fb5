#include "WatchedParties.h"

#include <keypanel/DssKeyTypes.h>
#include <kva/Messaging.h>
#include <kva/Registry.h>
#include <misc/CharField.h>
#include <protocol/SipEvents.h>
#include <protocol/ThreadNames.h>

#include <vector>

namespace
{

constexpr char KEY_MIRROR_FILE[] = "/config/user/korvo.ini";
constexpr char OUTSIDE_CALLER[] = "5550199";

struct WatchingKey
{
    int nIndex;
    int nAccountId;
    std::string strNumber;
};

std::vector<WatchingKey> ReadWatchingKeys()
{
    std::vector<WatchingKey> keys;
    for (int nIndex = 0; nIndex < DSSKEYINFO::LINE_KEY_COUNT; ++nIndex)
    {
        const std::string strSection = "memory" + std::to_string(nIndex + 1);
        const int nType = kvaGetRegistryInt(KEY_MIRROR_FILE, strSection.c_str(), "DKtype");
        if (nType == DT_BLF || nType == DT_CALL_PARK)
            keys.push_back({nIndex, kvaGetRegistryInt(KEY_MIRROR_FILE, strSection.c_str(), "Line"),
                            kvaGetRegistryString(KEY_MIRROR_FILE, strSection.c_str(), "Value").str()});
    }
    return keys;
}

template <class Record>
void TellKeys(unsigned uEvent, int nLParam, const Record& record)
{
    msgPostMsgToThreadEx(msgThreadHandle(GUI_THREAD_NAME), uEvent, 0, nLParam, sizeof record, &record);
}

} // namespace

bool WatchedParties::SetStatus(const std::string& strNumber, int nStatus)
{
    m_statuses[strNumber] = nStatus;
    Report();

    for (const WatchingKey& key : ReadWatchingKeys())
    {
        if (key.strNumber != strNumber)
            continue;

        key_status call{key.nIndex, key.nAccountId, nStatus, {}, {}};
        CopyToField(call.szRemote, OUTSIDE_CALLER);
        TellKeys(PHONE_MSG_PICKUP_UPDATE, PICKUP_CHANGES, call);
        return true;
    }
    return false;
}

std::optional<std::string> WatchedParties::PickUp(const std::string& strDialled)
{
    for (const auto& [strNumber, nStatus] : m_statuses)
    {
        if (nStatus == CN_BLF_STATUS_RINGING && strDialled.starts_with('*') && strDialled.ends_with(strNumber))
            return SetStatus(strNumber, CN_BLF_STATUS_IDLE) ? std::optional<std::string>(OUTSIDE_CALLER) : std::nullopt;
    }
    return std::nullopt;
}

void WatchedParties::Report() const
{
    RemoteStatusBlock block{};
    for (const WatchingKey& key : ReadWatchingKeys())
    {
        if (const auto it = m_statuses.find(key.strNumber); it != m_statuses.end())
            block.status[key.nIndex] = static_cast<uint8_t>(it->second);
    }
    TellKeys(PHONE_MSG_BLF_STATUS_UPDATE, 0, block);
}
