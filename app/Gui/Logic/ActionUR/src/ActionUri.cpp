#include "ActionUri.h"

#include "ActionUrl.h"
#include "EventHooksLog.h"

#include <callcore/TalkLogic.h>
#include <dimmer/Backlight.h>
#include <kvamsg/KvaMsgHandler.h>
#include <misc/Text.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SystemMessages.h>
#include <sundry/AccessControl.h>
#include <windowmgr/UIManager.h>

namespace NS_AU
{
namespace
{

constexpr size_t MAX_REQUEST_SIZE = 260;
constexpr size_t MAX_DIGITS = 32;
constexpr int COMMAND_PERIOD_MS = 50;

constexpr std::string_view COMMANDS_MARK = "key=";
constexpr std::string_view REQUESTER_MARK = "&RIP=";
constexpr std::string_view DIAL_WORD = "number";

} // namespace

CActionUri* CActionUri::m_pInst = nullptr;

CActionUri* CActionUri::GetInstance()
{
    if (m_pInst == nullptr)
    {
        m_pInst = new CActionUri;
        m_pInst->MyInit();
    }
    return m_pInst;
}

void CActionUri::ReleaseInstance()
{
    if (m_pInst != nullptr)
        m_pInst->MyFinal();
    delete std::exchange(m_pInst, nullptr);
}

bool CActionUri::MyInit()
{
    m_mapCommands = MakeCommandTable();
    for (const unsigned uMessage : {PHONE_MSG_ACTION_URI, TM_TIMER})
        KvaMsgHandler_RegisterMsgHandle(uMessage, uMessage, OnMessage);
    return true;
}

bool CActionUri::MyFinal()
{
    for (const unsigned uMessage : {PHONE_MSG_ACTION_URI, TM_TIMER})
        KvaMsgHandler_UnregisterMsgHandle(uMessage, uMessage, OnMessage);
    return true;
}

int CActionUri::OnMessage(msgObject& msg)
{
    if (!accessCtr_Process(&msg))
        return 1;

    if (msg.message == TM_TIMER)
    {
        m_pInst->OnTimer(msg.wParam);
        return 0;
    }
    return !LogicUIManager_IsTopWndXMLBrowser() && m_pInst->MyParseCode(msg) && m_pInst->ProcessCmdList();
}

bool CActionUri::OnTimer(uintptr_t uTimerId)
{
    if (uTimerId == m_rebootTimer.Id())
        RebootUnlessInCall();
    else if (uTimerId == m_commandTimer.Id())
        ProcessCmdList();
    return true;
}

bool CActionUri::MyParseCode(msgObject& msg)
{
    std::string strText = msg.ExtraText().substr(0, MAX_REQUEST_SIZE);
    if (const size_t uMark = strText.find(REQUESTER_MARK); uMark != std::string::npos)
    {
        AU_INFO("Action URI: IP(%s)\n", strText.c_str() + uMark + REQUESTER_MARK.size());
        strText.erase(uMark);
    }
    if (const size_t uMark = strText.find(COMMANDS_MARK); uMark != std::string::npos)
        strText = CommonAPI_TrimString(strText.substr(uMark + COMMANDS_MARK.size()), " ");
    if (strText.empty())
        return false;

    AU_INFO("Action(%s)\n", strText.c_str());
    return CommonAPI_ParseStringBySeparator(strText, ';', m_listPending);
}

bool CActionUri::ProcessCmdList()
{
    if (m_listPending.empty())
        return false;

    // A command may open a modal box, under which the timer goes on: list and timer are settled before it runs.
    const std::string strCommand = std::move(m_listPending.front());
    m_listPending.pop_front();
    if (m_listPending.empty())
        m_commandTimer.Stop();
    else if (!m_commandTimer.IsRunning())
        m_commandTimer.Start(COMMAND_PERIOD_MS);

    DoCmd(strCommand);
    return true;
}

bool CActionUri::DoCmd(const std::string& strCommand)
{
    if (strCommand.empty())
        return false;

    // A '#' cannot travel in the requester's URL.
    const std::string strText = CommonAPI_TranslateString(strCommand, "POUND", "#");
    if (ProcessTrans(strText) || ProcessRemoteReq(strText))
        return true;

    for (const std::string& strWord : SplitIntoWords(strText))
    {
        if (strWord.starts_with(DIAL_WORD))
            MyDoOperationNumber(strWord);
        else if (const CommandData* pCommand = MyFindCmd(strWord))
            MyDoCmd(*pCommand);
    }
    return true;
}

bool CActionUri::ProcessTrans(const std::string& strCommand)
{
    const size_t uSign = strCommand.find('=');
    if (uSign == std::string::npos)
        return false;

    const CommandData* pCommand = MyFindCmd(strCommand.substr(0, uSign));
    if (pCommand == nullptr)
    {
        AU_WARN("code not found\n");
        return false;
    }
    const bool bAttended = pCommand->Is(OPERATION_ATTENDED_TRANSFER);
    if (!bAttended && !pCommand->Is(OPERATION_BLIND_TRANSFER))
        return false;

    backlight_RegisterEvent(BACKLIGHT_TALK, true);
    const auto transfer = bAttended ? talkLogic_AttendedTransfer : talkLogic_BlindTransfer;
    transfer(strCommand.substr(uSign + 1));
    return true;
}

bool CActionUri::ProcessRemoteReq(const std::string& strCommand)
{
    const size_t uColon = strCommand.find(':');
    const CommandData* pCommand = uColon != std::string::npos ? MyFindCmd(strCommand.substr(0, uColon)) : nullptr;
    if (pCommand == nullptr || !pCommand->Is(OPERATION_CONTROLLER_ADDRESS))
        return false;

    const std::string strAddress = CommonAPI_TrimWhitespaceFromString(strCommand.substr(uColon + 1));
    if (!strAddress.empty())
    {
        configParser_SetConfigString(cfg::AURemoteIP, WithEndSlash(WithScheme(strAddress)));
        CActionUrl::GetInstance()->SendIpOk();
    }
    return true;
}

CActionUri::Words CActionUri::SplitIntoWords(const std::string& strCommand) const
{
    Words words;
    CommonAPI_ParseStringBySeparator(strCommand, ' ', words);

    // "OK" may end a run of digits, but is also part of the hook commands and possibly of a number to dial.
    const bool bNamesHook = strCommand.find("HOOK") != std::string::npos;
    std::string strJoined;
    for (std::string& strWord : words)
    {
        if (!bNamesHook && !strWord.starts_with(DIAL_WORD))
            strWord = CommonAPI_TranslateString(strWord, "OK", OK_DIGIT);
        strJoined += (strJoined.empty() ? "" : " ") + strWord;
    }
    return SplitIntoDigits(strJoined).value_or(words);
}

std::optional<CActionUri::Words> CActionUri::SplitIntoDigits(const std::string& strText) const
{
    Words digits;
    for (const char character : strText.substr(0, MAX_DIGITS))
    {
        const std::string& strDigit = digits.emplace_back(1, character);
        const CommandData* pCommand = MyFindCmd(strDigit);
        if (pCommand == nullptr || pCommand->eKind != COMMAND_DIGIT)
            return std::nullopt;
        if (strDigit == OK_DIGIT)
            break;
    }
    return digits;
}

const CommandData* CActionUri::MyFindCmd(const std::string& strName) const
{
    const auto found = m_mapCommands.find(strName);
    return found != m_mapCommands.end() ? &found->second : nullptr;
}

} // namespace NS_AU
