#pragma once

#include <testsupport/MessageRecord.h>

#include <kva/Thread.h>

#include <map>

/// Stands in for a thread of another process: it records what it gets, broadcasts included, and answers as scripted.
/// Its queue is served by the test's own thread, so scripts need no locks.
class Neighbour final : public chThreadLocal
{
public:
    using Script = std::function<void(msgObject&)>;

    explicit Neighbour(const std::string& strName);
    ~Neighbour() override { Stop(); }

    /// A stopped neighbour is a process that is not running.
    void Start();
    void Stop();

    /// Takes in what is waiting first.
    MessageRecord& Received();

    /// Runs for each message of that id, in place of an earlier script; it may reply and post.
    void On(unsigned uMessage, Script script) { m_scripts[uMessage] = std::move(script); }
    void ReplyTo(unsigned uMessage, int nReply);

    int TryThreadMessage(msgObject& msg) override;

private:
    MessageRecord m_received;
    std::map<unsigned, Script> m_scripts;
};
