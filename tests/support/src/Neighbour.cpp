/*
 * Stands in for another thread of the program: messages dispatched to it are recorded, then passed
 * to the script registered for their id, if there is one.
 */
#include <testsupport/Neighbour.h>

Neighbour::Neighbour(const std::string& strName) : chThreadLocal(strName)
{
    Start();
}

void Neighbour::Start()
{
    EXPECT_TRUE(uCSystemShareHelpergetGlobalObject().AttachLocalThread(*this)) << "cannot start " << GetThreadName();
}

void Neighbour::Stop()
{
    uCSystemShareHelpergetGlobalObject().ShutdownLocalThread(this);
}

MessageRecord& Neighbour::Received()
{
    // Handling a message may queue another, so this repeats until a round handles nothing.
    while (DispatchPending() > 0)
    {
    }
    return m_received;
}

void Neighbour::ReplyTo(unsigned uMessage, int nReply)
{
    On(uMessage, [nReply](msgObject& msg) { msg.ReplyMessage(nReply); });
}

int Neighbour::TryThreadMessage(msgObject& msg)
{
    // Recorded before the script runs, so arrival order holds even if the script dispatches more
    // messages.
    m_received.Add(msg);
    if (const auto it = m_scripts.find(msg.message); it != m_scripts.end())
    {
        // A copy, since a script may replace itself.
        const Script script = it->second;
        script(msg);
    }
    return 1;
}
