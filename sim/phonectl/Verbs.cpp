#include "Verbs.h"

#include "KeyNames.h"

#include <common/SimulatorMessages.h>

#include <kva/Clock.h>
#include <kva/Descriptor.h>
#include <kva/DeviceFiles.h>
#include <kva/Messaging.h>
#include <kva/Thread.h>
#include <misc/CharField.h>
#include <paramdb/ConfigFiles.h>
#include <paramdb/ConfigMapper.h>
#include <paramdb/ConfigParser.h>
#include <protocol/PhoneKeys.h>
#include <protocol/ScreenControlMessages.h>
#include <protocol/SipEvents.h>
#include <protocol/SystemMessages.h>
#include <protocol/TextMessageHeader.h>
#include <protocol/ThreadNames.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>

namespace Verbs
{
namespace
{

/// The phone's GUI thread may be busy for ten seconds at a stretch during the first-boot setup.
constexpr int PATIENCE_MS = 15'000;
/// The key filter takes hook and speaker keys that follow one another faster than this for contact bounce.
constexpr int BOUNCE_PAUSE_MS = 250;
constexpr char LOCAL_REQUESTER[] = "&RIP=127.0.0.1";

bool Fail(const std::string& strWhy)
{
    std::cerr << "phonectl: " << strWhy << '\n';
    return false;
}

/// The phone answers 0 to a request that nothing takes.
bool FailUntaken()
{
    return Fail(std::string("the phone takes no such request: it is still starting, or runs without ") +
                CONTROL_CHANNEL_OPTION);
}

msgObject WithBytes(unsigned uMessage, int64_t nWParam, int64_t nLParam, const std::string& strBytes)
{
    return {uMessage, static_cast<uint32_t>(nWParam), static_cast<int32_t>(nLParam), static_cast<int>(strBytes.size()),
            strBytes.data()};
}

bool RequireThread(const std::string& strThread)
{
    return msgGetThreadByName(strThread) || Fail("\"" + strThread + "\" is not running");
}

std::optional<int> Ask(const std::string& strThread, msgObject request)
{
    if (!RequireThread(strThread))
        return std::nullopt;

    const std::optional<int> reply = msgTrySendMsgToThread(msgThreadHandle(strThread), std::move(request), PATIENCE_MS);
    if (!reply)
        Fail("\"" + strThread + "\" does not answer");
    return reply;
}

/// A queue for an answer that is more than a number.
struct AnswerQueue final : chThreadLocal
{
    AnswerQueue() : chThreadLocal("phonectl-" + std::to_string(getpid())) {}

    int TryThreadMessage(msgObject& msg) override
    {
        if (msg.message == CONTROL_MSG_ANSWER)
            answer.emplace(msg.ExtraBytes().begin(), msg.ExtraBytes().end());
        return 1;
    }

    std::optional<std::string> answer;
};

std::optional<std::string> AskForBytes(const std::string& strThread, unsigned uRequest)
{
    AnswerQueue queue;
    if (!uCSystemShareHelpergetGlobalObject().AttachLocalThread(queue))
        return std::nullopt;
    const std::optional<int> taken = Ask(strThread, WithBytes(uRequest, 0, 0, queue.GetThreadName()));
    if (!taken)
        return std::nullopt;
    if (*taken == 0)
    {
        FailUntaken();
        return std::nullopt;
    }

    while (!queue.answer && chFD_SET(queue.GetWakeDescriptor()).readSelect(PATIENCE_MS) > 0)
        queue.DispatchPending();
    if (!queue.answer)
        Fail("\"" + strThread + "\" does not answer");
    return queue.answer;
}

bool Print(const std::optional<std::string>& text)
{
    std::cout << text.value_or("");
    return text.has_value();
}

std::optional<std::string> ReadHostFile(const std::string& strFile)
{
    constexpr int MAX_SIZE = KVA_MsgQueueHelper::MSG_MAX_EXTRA_SIZE;
    std::string strBytes(MAX_SIZE + 1, '\0');
    std::ifstream file(strFile, std::ios::binary);
    file.read(strBytes.data(), MAX_SIZE + 1);
    if (!file.eof())
    {
        Fail(strFile + (file ? " is too large" : " cannot be read"));
        return std::nullopt;
    }
    strBytes.resize(static_cast<size_t>(file.gcount()));
    return strBytes;
}

std::optional<msgObject> Compose(const Message& message)
{
    const std::optional<std::string> bytes = message.file   ? ReadHostFile(*message.file)
                                             : message.text ? *message.text + '\0'
                                                            : std::string();
    if (!bytes)
        return std::nullopt;
    return WithBytes(message.uId, message.nWParam, message.nLParam, *bytes);
}

bool FlushPosts()
{
    return msgFlushPosts(PATIENCE_MS) || Fail("the receiver is not reading");
}

bool DoAsFarEnd(unsigned uRequest, int nCallId, const char* pszKind)
{
    const std::optional<int> done = Ask(SIMULATOR_THREAD_NAME, WithBytes(uRequest, nCallId, 0, {}));
    return done && (*done != 0 || Fail("there is no " + std::string(pszKind) + ' ' + std::to_string(nCallId)));
}

bool PressAndRelease(int nKey)
{
    // Lifting the handset and putting it down are keys of their own, without a release.
    const bool bHook = nKey == PHONE_KEY_OFF_HOOK || nKey == PHONE_KEY_ON_HOOK;
    const auto inject = [nKey](bool bPress) {
        return Ask(GUI_THREAD_NAME, WithBytes(CONTROL_MSG_KEY, nKey, bPress, {}));
    };

    const std::optional<int> taken = inject(true);
    if (taken == 0)
        return FailUntaken();
    if (!taken || (!bHook && !inject(false)))
        return false;

    if (bHook || nKey == PHONE_KEY_HANDFREE)
        kvaSleep(BOUNCE_PAUSE_MS);
    return true;
}

/// The name under which the store keeps the setting.
std::optional<std::string> FindSetting(const std::string& strKey, std::optional<int> account)
{
    const std::span<const CIniConfigInfo> settings = CConfigMapper::GetAllConfig();
    const auto it =
        std::find_if(settings.begin(), settings.end(), [&](const auto& info) { return strKey == info.pszName; });
    if (it == settings.end())
        Fail("there is no setting " + strKey);
    else if (it->bPerAccount != account.has_value())
        Fail(strKey + (account ? " does not belong to an account" : " needs --account"));
    else if (account && (*account < 0 || *account >= cfg::kAccountFileCount))
        Fail("there is no account " + std::to_string(*account));
    else
        return account ? configParser_GetAccountConfigName(strKey, *account) : strKey;
    return std::nullopt;
}

} // namespace

bool RequirePhone()
{
    return msgGetThreadByName(GUI_THREAD_NAME) || Fail("no phone is running in " + DeviceFiles::Root());
}

bool Ring(int nAccountId, const std::string& strNumber, const std::string& strName)
{
    const std::optional<int> callId = Ask(SIMULATOR_THREAD_NAME, {SIM_MSG_NEW_CALL_ID, 0, 0});
    if (!callId)
        return false;

    const std::optional<int> reply =
        Ask(SIMULATOR_THREAD_NAME, WithBytes(SIM_MSG_RING, *callId, nAccountId, strNumber + '\0' + strName + '\0'));
    if (reply == SIM_NO_REPLY)
        return Fail("the phone does not answer");
    return reply && Print("call " + std::to_string(*callId) + " reply " + std::to_string(*reply) + '\n');
}

bool Answer(int nCallId)
{
    return DoAsFarEnd(SIM_MSG_ANSWER, nCallId, "unanswered outgoing call");
}

bool Busy(int nCallId)
{
    return DoAsFarEnd(SIM_MSG_BUSY, nCallId, "unanswered outgoing call");
}

bool HangUp(int nCallId)
{
    return DoAsFarEnd(SIM_MSG_HANG_UP, nCallId, "call");
}

bool Party(const std::string& strNumber, const std::string& strState)
{
    constexpr std::string_view STATES[] = {"idle", "ringing", "talking"};
    const std::string_view* pState = std::find(std::begin(STATES), std::end(STATES), strState);
    if (pState == std::end(STATES))
        return Fail("a party is idle, ringing or talking");

    const std::optional<int> watched =
        Ask(SIMULATOR_THREAD_NAME, WithBytes(SIM_MSG_PARTY_STATUS, pState - STATES, 0, strNumber));
    return watched && (*watched != 0 || Fail("no BLF key watches " + strNumber));
}

bool Log()
{
    return Print(AskForBytes(SIMULATOR_THREAD_NAME, SIM_MSG_GET_LOG));
}

bool Keys(const std::vector<std::string>& names)
{
    std::vector<int> keys;
    for (const std::string& strName : names)
    {
        const std::optional<int> key = FindKeyCode(strName);
        if (!key)
            return Fail("there is no key \"" + strName + "\"; see phonectl key --help");
        keys.push_back(*key);
    }
    return std::all_of(keys.begin(), keys.end(), PressAndRelease);
}

bool Screen()
{
    return Print(AskForBytes(GUI_THREAD_NAME, CONTROL_MSG_DESCRIBE_SCREEN));
}

bool Shot(const std::string& strFile)
{
    const std::optional<std::string> png = AskForBytes(GUI_THREAD_NAME, CONTROL_MSG_CAPTURE_SCREEN);
    if (!png)
        return false;

    std::ofstream file(strFile, std::ios::binary);
    return (file << *png).flush() || Fail(strFile + " cannot be written");
}

bool Get(const std::string& strKey, std::optional<int> account)
{
    const std::optional<std::string> name = FindSetting(strKey, account);
    return name && Print(configParser_GetConfigString(*name) + '\n');
}

bool Set(const std::string& strKey, std::optional<int> account, const std::string& strValue)
{
    const std::optional<std::string> name = FindSetting(strKey, account);
    return name && (configParser_SetConfigString(*name, strValue) || configParser_GetConfigString(*name) == strValue ||
                    Fail(strKey + " cannot be stored"));
}

bool Post(const std::string& strThread, const Message& message)
{
    const std::optional<msgObject> msg = Compose(message);
    if (!msg || !RequireThread(strThread))
        return false;

    const bool bPosted = msgPostMsgToThreadEx(msgThreadHandle(strThread), msg->message, msg->wParam, msg->lParam,
                                              msg->GetExtraSize(), msg->GetExtraData());
    return bPosted ? FlushPosts() : Fail("\"" + strThread + "\" does not take the message");
}

bool Send(const std::string& strThread, const Message& message)
{
    const std::optional<msgObject> msg = Compose(message);
    const std::optional<int> reply = msg ? Ask(strThread, *msg) : std::nullopt;
    return reply && Print(std::to_string(*reply) + '\n');
}

bool Broadcast(const Message& message)
{
    const std::optional<msgObject> msg = Compose(message);
    if (!msg)
        return false;

    msgBroadpostThreadMsgEx(msg->message, msg->wParam, msg->lParam, msg->GetExtraSize(), msg->GetExtraData());
    return FlushPosts();
}

bool Push(const std::string& strFile)
{
    const std::optional<std::string> page = ReadHostFile(strFile);
    if (!page)
        return false;
    if (!DeviceFiles::Replace(PUSHED_PAGE_FILE, *page))
        return Fail(std::string(PUSHED_PAGE_FILE) + " cannot be written");

    // Waiting keeps the next push from replacing the file before the phone has taken it.
    return Ask(GUI_THREAD_NAME, {PHONE_MSG_PUSH_XML, 0, 0}).has_value();
}

bool TextMessage(int nAccountId, const std::string& strNumber, const std::string& strText)
{
    TextMessageHeader header{};
    CopyToField(header.szUserName, strNumber);
    const std::string strBytes = strText + std::string(reinterpret_cast<const char*>(&header), sizeof header);
    return Ask(GUI_THREAD_NAME, WithBytes(PHONE_MSG_INSTANCE_MESSAGE, nAccountId, std::ssize(strText), strBytes))
        .has_value();
}

bool Uri(const std::string& strRequest)
{
    const bool bNamesRequester = strRequest.find("&RIP=") != std::string::npos;
    return Post(GUI_THREAD_NAME,
                {PHONE_MSG_ACTION_URI, 0, 0, strRequest + (bNamesRequester ? "" : LOCAL_REQUESTER), {}});
}

} // namespace Verbs
