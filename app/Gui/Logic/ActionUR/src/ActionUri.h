#pragma once

#include "CommandTable.h"

#include <kva/Timer.h>

#include <list>
#include <optional>

namespace NS_AU
{

/// Runs a remote party's requests, such as "key=1002OK;SPEAKER&RIP=10.0.0.5". The first command runs at once and the
/// others one to a timer tick, so that the screens can follow.
class CActionUri
{
public:
    static CActionUri* GetInstance();
    static void ReleaseInstance();

private:
    using Words = std::list<std::string>;

    bool MyInit();
    bool MyFinal();

    static int OnMessage(msgObject& msg);
    bool OnTimer(uintptr_t uTimerId);

    // From the request to single table rows.
    bool MyParseCode(msgObject& msg);
    bool ProcessCmdList();
    bool DoCmd(const std::string& strCommand);
    bool ProcessTrans(const std::string& strCommand);
    bool ProcessRemoteReq(const std::string& strCommand);
    Words SplitIntoWords(const std::string& strCommand) const;
    std::optional<Words> SplitIntoDigits(const std::string& strText) const;
    const CommandData* MyFindCmd(const std::string& strName) const;

    // What the rows do.
    bool MyDoCmd(const CommandData& command);
    bool MyDoOperation(const CommandData& command);
    bool MyDoOperationNumber(const std::string& strWord);
    bool MyRedial();
    bool RebootUnlessInCall();

    static CActionUri* m_pInst;

    CommandTable m_mapCommands;
    std::list<std::string> m_listPending;
    chScopedTimer m_commandTimer;
    chScopedTimer m_rebootTimer;
};

} // namespace NS_AU
