#pragma once

#include "MessageLog.h"

#include <kva/Thread.h>

/// One named queue of a neighbouring program. It logs what it gets and hands it to its behaviour, if it has one.
class StandIn final : public chThreadLocal
{
public:
    using Behaviour = std::function<void(msgObject&)>;

    StandIn(const std::string& strName, MessageLog& log, Behaviour behaviour)
        : chThreadLocal(strName), m_log(log), m_behaviour(std::move(behaviour))
    {
    }

    int TryThreadMessage(msgObject& msg) override;

private:
    MessageLog& m_log;
    const Behaviour m_behaviour;
};
