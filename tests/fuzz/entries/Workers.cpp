/*
 * Worker actions are run against servers on this machine: file transfers, URL checks, ring
 * downloads and directory searches. NewAction builds an action, the entry sets its options, and
 * TaskAction_ExecAction starts it. Input that stands for a server's answer goes through the raw
 * port, and the action is then started without waiting, since the answer is given afterwards.
 * Entries that use the phone's own server clear its requests at the end, so that none are left for
 * the next input.
 */
#include "EntryPoint.h"

#include <dirclient/LdapOptions.h>
#include <kva/Registry.h>
#include <paramdb/ConfigFiles.h>
#include <testsupport/LoopbackPort.h>
#include <workers/LdapAction.h>
#include <workers/NetworkFileAction.h>
#include <workers/RingFileAction.h>
#include <workers/TaskActionThreadManager.h>
#include <workers/TransferUrl.h>

namespace
{

// The caller must keep the returned holder while it uses data(). A temporary holder is enough for
// one call, as it lives until the end of the full expression.
template <class Action, class... Args>
NS_TA::chReferObjectT<Action> NewAction(const Args&... args)
{
    return NS_TA::chReferObjectT<Action>::Adopt(NS_TA::CreateObject<Action>(args...));
}

auto NewTransfer(const std::string& strUrl)
{
    return NewAction<NS_TA::CNetworkFileAction>("/tmp/transfer", strUrl);
}

/// One for all inputs: a port for each would use them up.
const LoopbackPort& RawServer()
{
    // Made on the first call and kept for the life of the process, so the port number stays the
    // same for every input.
    static const LoopbackPort s_port;
    s_port.AcceptSilently();
    return s_port;
}

/// The parsers get the input as it is. Transfers get it behind a host of ours, or none, so that it reaches nobody else.
void FeedTransferUrl(FuzzPhone& phone, const std::string& strInput)
{
    std::string strUser, strPassword, strHost, strPath, strPort;
    NS_TA::ParserURLPath(strInput, strUser, strPassword, strHost, strPath, strPort, "21");
    NS_TA::GetNetworkFileProtocolType(strInput);

    TaskAction_ExecAction(NewTransfer(phone.Server().Url("/") + strInput).data());
    for (const std::string& strStart : {phone.Server().Url("/"), std::string("http://:")})
    {
        const auto check = NewTransfer(strStart + strInput);
        check->SetCheckUrl(true);
        TaskAction_ExecAction(check.data());
    }
    phone.Server().ClearRequests();
}

void FeedUrlCheckAnswer(FuzzPhone&, const std::string& strInput)
{
    const auto check = NewTransfer("http://127.0.0.1:" + std::to_string(RawServer().Number()) + "/key");
    check->SetCheckUrl(true);
    // This thread supplies the answer below, so it must not be held until the check is done.
    check->SetSync(false);
    // If the action did not start, nobody would come for the answer.
    ASSERT_TRUE(TaskAction_ExecAction(check.data()));
    RawServer().AnswerOnce(strInput);
}

void PrepareRingTable(FuzzPhone&)
{
    kvaSetRegistryString(cfg::kUserIni, "AlertInfo3", "Text", "Internal");
}

// The address is fixed; the input travels only as the action's extra information.
void FeedRingAlertInfo(FuzzPhone& phone, const std::string& strInput)
{
    const auto ring = NewAction<NS_TA::CRingFileAction>(phone.Server().Url("/ring.wav"));
    ring->SetExtraInfo(strInput);
    TaskAction_ExecAction(ring.data());
    phone.Server().ClearRequests();
}

void FeedUserAgent(FuzzPhone& phone, const std::string& strInput)
{
    // The template is read when the pool starts.
    configParser_SetConfigString(cfg::HttpUserAgent, strInput);
    // Drops the running pool so that the next transfer starts a new one with the template just
    // stored; otherwise an earlier template would stay in use.
    NS_TA::CTaskActionThreadManager::RemoveInstance();
    TaskAction_ExecAction(NewTransfer(phone.Server().Url("/")).data());
    phone.Server().ClearRequests();
}

// Sets the options anew for each search and returns before the answer, which the caller must then
// give.
void StartLdapSearch(const std::string& strKey)
{
    zenvoro_ldap_config_init();
    zenvoro_ldap_set_option(ZENVORO_LDAP_OPTIONS_HOST, "127.0.0.1");
    zenvoro_ldap_set_option(ZENVORO_LDAP_OPTIONS_PORT, RawServer().Number());
    zenvoro_ldap_set_option(ZENVORO_LDAP_OPTIONS_NAME_FILTER, "(cn=%)");
    zenvoro_ldap_set_option(ZENVORO_LDAP_OPTIONS_NAME_ATTR, "cn");
    zenvoro_ldap_set_option(ZENVORO_LDAP_OPTIONS_NUMBER_ATTR, "telephoneNumber");

    const auto search = NewAction<NS_TA::CLdapAction>();
    search->SetNumber(strKey);
    search->SetSort(true);
    search->SetSync(false);
    TaskAction_ExecAction(search.data());
}

/// The first line is the key; the rest is what the server says after it has accepted the login.
void FeedLdapKeyAndHits(FuzzPhone&, const std::string& strInput)
{
    using namespace std::string_literals;
    // The s suffix keeps the whole literal; as a plain C string it would end at its first zero
    // byte.
    const std::string strLoginAccepted = "\x30\x0c\x02\x01\x01\x61\x07\x0a\x01\x00\x04\x00\x04\x00"s;

    InputReader input(strInput);
    StartLdapSearch(input.Line());
    // Sent as one string, so the input follows the accepted login directly. For "ann", a newline
    // and "XYZ", the search is for ann and XYZ comes right after the login.
    RawServer().AnswerOnce(strLoginAccepted + input.Rest());
}

const EntryPoints WORKER_ENTRIES = {
    {"transfer_url", FeedTransferUrl},
    {"url_check_answer", FeedUrlCheckAnswer},
    {"ring_alert_info", FeedRingAlertInfo, PrepareRingTable},
    {"user_agent", FeedUserAgent},
    {"ldap_key_and_hits", FeedLdapKeyAndHits},
};

} // namespace
