#pragma once

#include <protocol/KeyStatus.h>

#include <map>
#include <optional>
#include <string>

/// The other extensions as the SIP stack reports them to the phone's BLF keys. A party is idle until it is told
/// otherwise. Which key watches whom is read from the ini copy of the line keys.
class WatchedParties
{
public:
    /// Takes a BLF_STATUS_CODE. A party that rings is also offered to the pickup menu. False when no key watches it.
    bool SetStatus(const std::string& strNumber, int nStatus);
    /// When what was dialled is a code and a ringing party's number, that party is then idle, and the answer is the
    /// number of the caller who was ringing it: the one the phone now talks to.
    std::optional<std::string> PickUp(const std::string& strDialled);
    void Report() const;

private:
    std::map<std::string, int> m_statuses;
};
