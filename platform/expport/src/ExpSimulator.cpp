#include <expport/ExpSimulator.h>

#include "SimulatedDriver.h"

#include <kva/Descriptor.h>
#include <kva/DeviceFiles.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <mutex>
#include <utility>

namespace
{

/// One byte for each module: its driver code.
constexpr char CHAIN_FILE[] = "/dev/exp0.chain";
constexpr size_t MAX_KEPT_REQUESTS = 4096;

std::mutex g_requestMutex;
std::deque<ExpSimulator::Request> g_requests;

std::string ReadChain()
{
    return DeviceFiles::Read(CHAIN_FILE).value_or("");
}

bool SendEvent(EXP_EVENT_TYPE eType, size_t uModule, int nRow = 0, int nColumn = 0)
{
    ExpEvent event{};
    event.uModule = static_cast<uint16_t>(uModule);
    event.uEvent = eType;
    event.uRow = static_cast<uint16_t>(nRow);
    event.uColumn = static_cast<uint16_t>(nColumn);
    return ExpSimulator::SendBytes({reinterpret_cast<const char*>(&event), sizeof event});
}

} // namespace

int SimulateRequest(EXP_REQUEST eRequest, ExpCommandBlock& block, std::string_view text)
{
    {
        const std::lock_guard lock(g_requestMutex);
        if (g_requests.size() == MAX_KEPT_REQUESTS)
            g_requests.pop_front();
        g_requests.push_back({eRequest, block, std::string(text)});
    }

    if (eRequest == EXP_REQ_QUERY_COUNT)
    {
        block.nValue = static_cast<int32_t>(ReadChain().size());
    }
    else if (eRequest == EXP_REQ_QUERY_TYPE)
    {
        const std::string strChain = ReadChain();
        if (block.uModule >= strChain.size())
            return EXP_FAILED;
        block.nValue = static_cast<uint8_t>(strChain[block.uModule]);
    }
    return 0;
}

namespace ExpSimulator
{

bool Install(const std::vector<int>& vecCodes)
{
    DeviceFiles::MakeFolders(DeviceFiles::FolderOf(EXP_DEVICE_FILE));
    if (!DeviceFiles::Exists(EXP_DEVICE_FILE) &&
        mkfifo(DeviceFiles::HostPath(EXP_DEVICE_FILE).c_str(), S_IRUSR | S_IWUSR) != 0)
        return false;
    return DeviceFiles::Replace(CHAIN_FILE, std::string(vecCodes.begin(), vecCodes.end()));
}

bool Plug(int nDriverCode)
{
    const std::string strChain = ReadChain();
    return DeviceFiles::Replace(CHAIN_FILE, strChain + static_cast<char>(nDriverCode)) &&
           SendEvent(EXP_EVENT_PLUG_IN, strChain.size()) && SendEvent(EXP_EVENT_READY, strChain.size());
}

bool Unplug(int nModule)
{
    const std::string strChain = ReadChain();
    const auto uModule = static_cast<size_t>(nModule);
    return uModule < strChain.size() && DeviceFiles::Replace(CHAIN_FILE, strChain.substr(0, uModule)) &&
           SendEvent(EXP_EVENT_PLUG_OUT, uModule);
}

bool SendKey(int nModule, int nRow, int nColumn, bool bDown)
{
    return SendEvent(bDown ? EXP_EVENT_KEY_DOWN : EXP_EVENT_KEY_UP, static_cast<size_t>(nModule), nRow, nColumn);
}

bool PressHeadsetButton(int nModule)
{
    return SendEvent(EXP_EVENT_HEADSET_BUTTON, static_cast<size_t>(nModule));
}

bool SendBytes(std::string_view bytes)
{
    const chDescriptor port(open(DeviceFiles::HostPath(EXP_DEVICE_FILE).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    return port && write(port.Get(), bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

std::vector<Request> TakeRequests()
{
    const std::lock_guard lock(g_requestMutex);
    const std::deque<Request> requests = std::exchange(g_requests, {});
    return {requests.begin(), requests.end()};
}

} // namespace ExpSimulator
