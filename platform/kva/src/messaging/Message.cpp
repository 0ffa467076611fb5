#include <kva/Message.h>

#include "ReplyRoute.h"

#include <algorithm>
#include <cstring>

namespace KVA_MsgQueueHelper
{

msgObject::msgObject(unsigned uMessage, uintptr_t uWParam, intptr_t nLParam, int nExtraSize, const void* pExtra)
    : message(uMessage), wParam(uWParam), lParam(nLParam)
{
    if (nExtraSize <= 0 || pExtra == nullptr)
        return;

    const auto uSize = static_cast<size_t>(nExtraSize);
    m_pExtra.reset(new uint8_t[uSize + 1]);
    std::memcpy(m_pExtra.get(), pExtra, uSize);
    m_pExtra[uSize] = 0;
    m_nExtraSize = nExtraSize;
}

msgObject::msgObject(const msgObject& other)
    : msgObject(other.message, other.wParam, other.lParam, other.GetExtraSize(), other.GetExtraData())
{
    lResult = other.lResult;
    m_bFromOtherProcess = other.m_bFromOtherProcess;
    m_payload = other.m_payload;
}

msgObject& msgObject::operator=(const msgObject& other)
{
    return this == &other ? *this : *this = msgObject(other);
}

std::string msgObject::ExtraText(size_t uOffset) const
{
    const std::span<const uint8_t> bytes = ExtraBytes();
    if (uOffset >= bytes.size())
        return {};

    const std::span<const uint8_t> text = bytes.subspan(uOffset);
    return {text.begin(), std::find(text.begin(), text.end(), 0)};
}

void msgObject::ReplyMessage(int nResult)
{
    lResult = nResult;
    if (const std::shared_ptr<msgReplyRoute> pRoute = std::move(m_pReplyRoute))
        pRoute->Reply(nResult);
}

chMsgProcesser::chMsgProcesser() : m_pSelf(std::make_shared<chMsgProcesser*>(this)) {}

chMsgProcesser::chMsgProcesser(const chMsgProcesser&) : chMsgProcesser() {}

chMsgProcesser::~chMsgProcesser() = default;

int chMsgProcesser::TryThreadMessage(msgObject&)
{
    return 0;
}

chProcesserRef::chProcesserRef(chMsgProcesser* pProcesser)
{
    if (pProcesser != nullptr)
        m_pProcesser = pProcesser->m_pSelf;
}

chMsgProcesser* chProcesserRef::Get() const
{
    const std::shared_ptr<chMsgProcesser*> pSelf = m_pProcesser.lock();
    return pSelf != nullptr ? *pSelf : nullptr;
}

} // namespace KVA_MsgQueueHelper
