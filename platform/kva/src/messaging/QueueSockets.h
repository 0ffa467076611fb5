// Each queue listens on a Unix socket named after its thread, in a folder of the device root that only the phone's
// user can enter.
#pragma once

#include <kva/Descriptor.h>

#include <string>
#include <vector>

namespace KVA_MsgQueueHelper::QueueSockets
{

bool IsValidName(const std::string& strName);

/// A non-blocking listener. It takes over the socket of a process that died, but not that of a live one.
chDescriptor Listen(const std::string& strName);
void Unlink(const std::string& strName);

/// A blocking socket; connecting itself never waits.
chDescriptor Connect(const std::string& strName);

/// The names that have a socket, whether or not somebody still listens.
std::vector<std::string> List();

} // namespace KVA_MsgQueueHelper::QueueSockets
