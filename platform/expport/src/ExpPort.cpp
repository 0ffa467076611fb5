#include <expport/ExpPort.h>

#include "SimulatedDriver.h"

#include <kva/DeviceFiles.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr unsigned PAGES_PER_OLDER_MODULE = 4;

bool IsSimulated(int nHandle)
{
    struct stat status = {};
    return fstat(nHandle, &status) == 0 && S_ISFIFO(status.st_mode);
}

ExpCommandBlock MakeBlock(const ExpPlace& place, int nValue = 0)
{
    ExpCommandBlock block{};
    block.uModule = static_cast<uint16_t>(place.nModule);
    block.uPage = static_cast<uint16_t>(place.nPage);
    block.uRow = static_cast<uint16_t>(place.nRow);
    block.uColumn = static_cast<uint16_t>(place.nColumn);
    block.nValue = nValue;
    return block;
}

/// The text travels beside the block, since a desktop's address would not fit into it.
int Control(int nHandle, EXP_REQUEST eRequest, ExpCommandBlock& block, std::string_view text = {})
{
    if (nHandle <= 0)
        return EXP_FAILED;
    if (IsSimulated(nHandle))
        return SimulateRequest(eRequest, block, text);
    if (eRequest == EXP_REQ_PAGE_OF_OLDER_MODEL)
        return ioctl(nHandle, eRequest, block.nValue);

    block.uTextAddress = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(text.data()));
    return ioctl(nHandle, eRequest, &block);
}

int Send(int nHandle, EXP_REQUEST eRequest, const ExpPlace& place, int nValue = 0)
{
    ExpCommandBlock block = MakeBlock(place, nValue);
    return Control(nHandle, eRequest, block);
}

int Query(int nHandle, EXP_REQUEST eRequest, int nModule, int* pAnswer)
{
    ExpCommandBlock block = MakeBlock({nModule});
    const bool bAnswered = Control(nHandle, eRequest, block) >= 0;
    *pAnswer = bAnswered ? block.nValue : 0;
    return bAnswered ? 0 : EXP_FAILED;
}

} // namespace

int exp_open()
{
    return open(DeviceFiles::HostPath(EXP_DEVICE_FILE).c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
}

void exp_close(int nHandle)
{
    if (nHandle >= 0)
        close(nHandle);
}

int exp_read_event(int nHandle, ExpEvent* pEvent)
{
    return nHandle > 0 && read(nHandle, pEvent, sizeof *pEvent) == static_cast<ssize_t>(sizeof *pEvent) ? 0
                                                                                                        : EXP_FAILED;
}

int exp_query_num(int nHandle, int* pCount)
{
    return Query(nHandle, EXP_REQ_QUERY_COUNT, 0, pCount);
}

int exp_query_type(int nHandle, int nModule, int* pDriverCode)
{
    return Query(nHandle, EXP_REQ_QUERY_TYPE, nModule, pDriverCode);
}

int exp_init_module(int nHandle, int nModule)
{
    return Send(nHandle, EXP_REQ_INIT_MODULE, {nModule});
}

int exp_set_page(int nHandle, int nModule, int nPage)
{
    return Send(nHandle, EXP_REQ_PAGE, {nModule, nPage});
}

int exp_set_page_of_older_model(int nHandle, int nModule, int nPage)
{
    const unsigned uPageOfChain =
        static_cast<unsigned>(nModule) * PAGES_PER_OLDER_MODULE + static_cast<unsigned>(nPage);
    return Send(nHandle, EXP_REQ_PAGE_OF_OLDER_MODEL, {}, static_cast<int>(uPageOfChain));
}

int exp_set_contrast(int nHandle, int nModule, int nValue)
{
    return Send(nHandle, EXP_REQ_CONTRAST, {nModule}, nValue);
}

int exp_set_backlight(int nHandle, int nModule, int nValue)
{
    return Send(nHandle, EXP_REQ_BACKLIGHT, {nModule}, nValue);
}

int exp_set_lamp(int nHandle, const ExpPlace& place, int nState)
{
    return Send(nHandle, EXP_REQ_LAMP, place, nState);
}

int exp_draw_icon(int nHandle, const ExpPlace& place, int nIcon)
{
    return Send(nHandle, EXP_REQ_ICON, place, nIcon);
}

int exp_draw_text(int nHandle, const ExpPlace& place, uint32_t uFlags, int nAttribute, std::string_view text)
{
    text = text.substr(0, EXP_MAX_TEXT_LENGTH);
    ExpCommandBlock block = MakeBlock(place, nAttribute);
    block.uFlags = uFlags;
    block.uTextLength = static_cast<uint16_t>(text.size());
    return Control(nHandle, EXP_REQ_TEXT, block, text);
}

int exp_ehs_control(int nHandle, int nModule, int nCommand)
{
    return Send(nHandle, EXP_REQ_HEADSET, {nModule}, nCommand);
}
