// What phonectl can do to the phone under $PHONE_ROOT. Each verb prints its result, or says in one line on standard
// error why it failed and gives false.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Verbs
{

/// A message as the command line spells it.
struct Message
{
    unsigned uId = 0;
    int64_t nWParam = 0;
    int64_t nLParam = 0;
    std::optional<std::string> text; ///< Travels with its terminator.
    std::optional<std::string> file; ///< Its bytes travel as they are.
};

bool RequirePhone();

bool Ring(int nAccountId, const std::string& strNumber, const std::string& strName);
bool Answer(int nCallId);
bool Busy(int nCallId);
bool HangUp(int nCallId);
/// The state is "idle", "ringing" or "talking".
bool Party(const std::string& strNumber, const std::string& strState);
bool Log();

bool Keys(const std::vector<std::string>& names);
bool Screen();
bool Shot(const std::string& strFile);

bool Get(const std::string& strKey, std::optional<int> account);
bool Set(const std::string& strKey, std::optional<int> account, const std::string& strValue);

bool Post(const std::string& strThread, const Message& message);
bool Send(const std::string& strThread, const Message& message);
bool Broadcast(const Message& message);
bool Push(const std::string& strFile);
bool Uri(const std::string& strRequest);
bool TextMessage(int nAccountId, const std::string& strNumber, const std::string& strText);

} // namespace Verbs
