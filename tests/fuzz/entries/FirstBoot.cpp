// What the redirect service and the provisioning server answer a phone that has just powered up, and what the
// provisioning program reports at the end.

#include "EntryPoint.h"

#include "AutopControl.h"

#include <firstboot/ZeroApi.h>
#include <firstboot/ZeroPages.h>
#include <kva/Registry.h>
#include <paramdb/ConfigFiles.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SystemMessages.h>

#include <mutex>

namespace
{

/// The answers to the phone's requests, in order; every request after them is not found.
class AnswerScript
{
public:
    AnswerScript(InputReader& input, const std::string& strHost)
    {
        constexpr int STATUSES[] = {200, 302, 401, 404, 500};
        constexpr size_t MAX_ANSWERS = 12;
        while (!input.AtEnd() && m_vecAnswers.size() < MAX_ANSWERS)
        {
            const int nStatus = STATUSES[input.Byte() % std::size(STATUSES)];
            const std::string strLine = input.Line();
            m_vecAnswers.push_back(nStatus == 302 ? HttpReply::Redirect(TargetOf(strLine, strHost))
                                                  : HttpReply::Status(nStatus, strLine));
        }
    }

    HttpReply Next()
    {
        const std::lock_guard lock(m_mutex);
        return m_uNext < m_vecAnswers.size() ? m_vecAnswers[m_uNext++] : HttpReply::Status(404);
    }

private:
    /// Before the first blank a login, which may be empty; after it the path on our host.
    static std::string TargetOf(const std::string& strLine, const std::string& strHost)
    {
        const size_t uBlank = strLine.find(' ');
        const std::string strLogin = uBlank == std::string::npos || uBlank == 0 ? "" : strLine.substr(0, uBlank) + "@";
        const std::string strPath = uBlank == std::string::npos ? strLine : strLine.substr(uBlank + 1);
        return "http://" + strLogin + strHost + "/" + strPath;
    }

    std::mutex m_mutex;
    std::vector<HttpReply> m_vecAnswers;
    size_t m_uNext = 0;
};

void AskTheRedirectService(FuzzPhone& phone)
{
    configParser_SetConfigInt(cfg::RedirectEnable, 1);
    kvaSetRegistryString(cfg::kFactorySystemIni, "Redirect", "Server", phone.Server().Url().c_str());
}

/// The first byte is the provisioning program's verdict. Then each answer is a byte for its status and a line: the
/// body, or for a redirection its target.
void FeedRedirectAnswers(FuzzPhone& phone, const std::string& strInput)
{
    constexpr std::string_view SCHEME = "http://";
    InputReader input(strInput);
    const int nVerdict = input.Byte() % 2;
    const std::string strHost = phone.Server().Url().substr(SCHEME.size());
    auto script = std::make_shared<AnswerScript>(input, strHost);
    phone.Server().On("/*", [script](const HttpRequest&) { return script->Next(); });

    // The phone asks the redirect service only at power-up, and reads the switch when it starts; this reads it again.
    configParser_SetConfigInt(cfg::RedirectEnable, 1);
    GetAutopController()->Init();
    zero_Enter(true);
    EXPECT_TRUE(phone.WaitForWorkers());
    phone.Broadcast(BROAD_MSG_REDIRECT_FINISHED, nVerdict, 0);
    zero_Exit();
    phone.Server().Serve("/*", HttpReply::Status(404));
    phone.Server().ClearRequests();
}

/// The stored network settings that the network page shows and checks.
constexpr const char* NETWORK_KEYS[] = {
    cfg::NetworkIPAddressMode, cfg::NetworkWanType,    cfg::NetworkWanStaticIp,
    cfg::NetworkIPv6WANType,   cfg::NetworkIPv6Prefix, cfg::VlanWanSwitch,
    cfg::VlanWanVid,           cfg::VlanWanPriority,   cfg::Network802_1XMode,
};

/// A line for each stored network setting, then a page name and an action that are reported from the start page, then
/// the keys that the user presses, one to a byte; the page's Next ends it.
void FeedSetupPages(FuzzPhone& phone, const std::string& strInput)
{
    // clang-format off
    constexpr int KEYS[] = {
        '0', '1', '2', '5', '9', '*', '#', PHONE_KEY_OK, PHONE_KEY_CANCEL, PHONE_KEY_DELETE,
        PHONE_KEY_UP, PHONE_KEY_DOWN, PHONE_KEY_LEFT, PHONE_KEY_RIGHT,
        PHONE_KEY_SOFT1, PHONE_KEY_SOFT2, PHONE_KEY_SOFT3, PHONE_KEY_SOFT4};
    // clang-format on
    constexpr size_t MAX_KEYS = 64;

    InputReader input(strInput);
    for (const char* pszKey : NETWORK_KEYS)
        configParser_SetConfigString(pszKey, input.Line());
    const std::string strPage = input.Line();
    const std::string strAction = input.Line();

    zero_Enter(false);
    zero_EnterNextStage(ZERO_PAGE_MAIN, ZERO_ACTION_NEXT);
    zero_EnterNextStage(strPage, strAction);
    for (size_t uKey = 0; uKey < MAX_KEYS && !input.AtEnd(); ++uKey)
        phone.Press(KEYS[input.Byte() % std::size(KEYS)]);
    phone.Press(PHONE_KEY_SOFT4);
    EXPECT_TRUE(phone.WaitForWorkers());
    zero_Exit();
}

const EntryPoints FIRST_BOOT_ENTRIES = {
    {"redirect_answers", FeedRedirectAnswers, AskTheRedirectService},
    {"setup_pages", FeedSetupPages},
};

} // namespace
