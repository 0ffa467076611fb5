/*
 * Turns one command line into one call of a Verbs function. Parsing writes the arguments into
 * fields that the verbs share and stores the action of the named verb; the action runs only after
 * the whole line was accepted, the device root chosen and the phone found. Actions read the fields
 * when they run, not when they are registered, so one set of fields serves them all. The result of
 * the verb becomes the exit status.
 */
#include "KeyNames.h"
#include "Verbs.h"

#include <common/Locations.h>

#include <CLI/CLI.hpp>

namespace
{

/// The verbs with their arguments; parsing fills in those of the verb that was named.
class CommandLine
{
public:
    CommandLine()
    {
        m_app.add_option("--root", m_strRoot, "The device root; else $PHONE_ROOT, else that of ./run")
            ->type_name("DIR");
        // Exactly one verb, so m_chosen is set whenever parsing succeeds.
        m_app.require_subcommand(1);
        m_app.failure_message([this](const CLI::App*, const CLI::Error& error) { return Complaint(error); });
        AddCallVerbs();
        AddScreenVerbs();
        AddSettingVerbs();
        AddMessageVerbs();
    }

    int Run(int argc, char** argv)
    {
        // Returns from Run on a parse error and also after --help, so neither gets as far as the
        // phone.
        CLI11_PARSE(m_app, argc, argv);
        ChooseDeviceRoot(m_strRoot);
        // A missing phone stops here, before the action could run.
        return Verbs::RequirePhone() && m_chosen() ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    using Action = std::function<bool()>;

    std::string Complaint(const CLI::Error& error) const
    {
        std::string strWhy = error.what();
        // A word that is no verb leaves no parsed subcommand and stays in remaining(): "phonectl
        // rign 0" is told that there is no verb "rign", a bare "phonectl" that a verb is missing.
        // Once a verb was recognised, CLI11's own text stands.
        if (const std::vector<std::string> unknown = m_app.remaining(); m_app.get_subcommands().empty())
            strWhy = unknown.empty() ? "a verb is missing" : "there is no verb \"" + unknown.front() + '"';
        return "phonectl: " + strWhy + "; see phonectl --help\n";
    }

    // The callback fires inside the parse and merely stores the action. m_app owns the returned
    // verb.
    CLI::App& AddVerb(const char* pszName, const char* pszHelp, Action action)
    {
        return *m_app.add_subcommand(pszName, pszHelp)->group("Verbs")->callback([this, action] { m_chosen = action; });
    }

    // A name without dashes makes a positional argument. CLI11 fills these in the order they were
    // added, so the order of the Needs calls is the order on the command line.
    template <class Value>
    static CLI::App& Needs(CLI::App& verb, const char* pszName, Value& value, const std::string& strHelp = "")
    {
        verb.add_option(pszName, value, strHelp)->required();
        return verb;
    }

    void AddCallVerbs()
    {
        CLI::App& ring = AddVerb("ring", "ACCOUNT NUMBER [NAME]: offers a call; prints \"call ID reply N\"",
                                 [this] { return Verbs::Ring(m_nNumber, m_strSubject, m_strValue); });
        Needs(ring, "ACCOUNT", m_nNumber, "Counted from 0");
        Needs(ring, "NUMBER", m_strSubject);
        // Not required: "ring 0 100" passes an empty name.
        ring.add_option("NAME", m_strValue);

        CLI::App& sms = AddVerb("sms", "ACCOUNT NUMBER TEXT: delivers a text message",
                                [this] { return Verbs::TextMessage(m_nNumber, m_strSubject, m_strValue); });
        Needs(sms, "ACCOUNT", m_nNumber, "Counted from 0");
        Needs(sms, "NUMBER", m_strSubject);
        Needs(sms, "TEXT", m_strValue);

        // The ID is the one that ring prints; it shares its field with the ACCOUNT of ring and
        // sms.
        Needs(AddVerb("answer", "ID: the far end answers", [this] { return Verbs::Answer(m_nNumber); }), "ID",
              m_nNumber);
        Needs(AddVerb("busy", "ID: the far end is busy", [this] { return Verbs::Busy(m_nNumber); }), "ID", m_nNumber);
        Needs(AddVerb("hangup", "ID: the far end hangs up", [this] { return Verbs::HangUp(m_nNumber); }), "ID",
              m_nNumber);

        CLI::App& party = AddVerb("party", "NUMBER STATE: an extension that a BLF key watches changes its state",
                                  [this] { return Verbs::Party(m_strSubject, m_strValue); });
        Needs(party, "NUMBER", m_strSubject);
        Needs(party, "STATE", m_strValue, "idle, ringing or talking");

        AddVerb("log", "Prints what the neighbours received: THREAD ID WPARAM LPARAM HEXBYTES", Verbs::Log);
    }

    void AddScreenVerbs()
    {
        // The vector takes all the words that follow, and one Keys call gets them in the order
        // typed.
        Needs(AddVerb("key", "NAME...: presses and releases keys", [this] { return Verbs::Keys(m_keys); }), "NAME",
              m_keys, ListKeyNames());
        AddVerb("screen", "Prints the top dialog's class name, then its texts and soft keys", Verbs::Screen);
        Needs(AddVerb("shot", "FILE: saves the screen as a PNG", [this] { return Verbs::Shot(m_strSubject); }), "FILE",
              m_strSubject);
    }

    void AddSettingVerbs()
    {
        CLI::App& get = AddVerb("get", "KEY [--account N]: prints a setting",
                                [this] { return Verbs::Get(m_strSubject, m_account); });
        CLI::App& set = AddVerb("set", "KEY VALUE [--account N]: stores a setting, without announcing it",
                                [this] { return Verbs::Set(m_strSubject, m_account, m_strValue); });
        for (CLI::App* pVerb : {&get, &set})
            Needs(*pVerb, "KEY", m_strSubject).add_option("--account", m_account, "Counted from 0");
        // Added after the loop, which makes KEY the first word of set and VALUE the second.
        Needs(set, "VALUE", m_strValue);
    }

    void AddMessageVerbs()
    {
        CLI::App& post = AddVerb("post", "THREAD ID WPARAM LPARAM [--text T | --file F]: posts a message",
                                 [this] { return Verbs::Post(m_strSubject, m_message); });
        CLI::App& send = AddVerb("send", "THREAD ID WPARAM LPARAM [--text T | --file F]: sends it; prints the reply",
                                 [this] { return Verbs::Send(m_strSubject, m_message); });
        CLI::App& broadcast = AddVerb("broadcast", "ID WPARAM LPARAM [--text T | --file F]: posts it to every thread",
                                      [this] { return Verbs::Broadcast(m_message); });
        // THREAD has to precede the shared arguments; broadcast has none and begins with its ID.
        Needs(post, "THREAD", m_strSubject);
        Needs(send, "THREAD", m_strSubject);
        for (CLI::App* pVerb : {&post, &send, &broadcast})
            AddMessageArguments(*pVerb);

        Needs(AddVerb("push", "FILE: pushes an XML page", [this] { return Verbs::Push(m_strSubject); }), "FILE",
              m_strSubject);
        Needs(AddVerb("uri", "TEXT: forwards an action URI request such as key=OK",
                      [this] { return Verbs::Uri(m_strSubject); }),
              "TEXT", m_strSubject);
    }

    void AddMessageArguments(CLI::App& verb)
    {
        Needs(verb, "ID", m_message.uId, "Decimal, or hexadecimal after 0x");
        Needs(verb, "WPARAM", m_message.nWParam);
        Needs(verb, "LPARAM", m_message.nLParam);
        CLI::Option* pText = verb.add_option("--text", m_message.text, "Extra bytes: this text and a zero");
        // Naming both is a parse error, so at most one of the two is set when the verb runs.
        verb.add_option("--file", m_message.file, "Extra bytes: the content of this file")->excludes(pText);
    }

    CLI::App m_app{"Drives a running phone.", "phonectl"};
    // Empty until the callback of a verb has run.
    Action m_chosen;

    std::string m_strRoot;
    int m_nNumber = 0;
    // The NUMBER, KEY, THREAD, FILE or URI text, depending on the verb.
    std::string m_strSubject;
    std::string m_strValue;
    std::vector<std::string> m_keys;
    // Unset without --account, which keeps "no account" apart from account 0.
    std::optional<int> m_account;
    Verbs::Message m_message;
};

} // namespace

int main(int argc, char** argv)
{
    // The temporary lives until Run has returned, and with it the fields that the options and
    // actions point to.
    return CommandLine().Run(argc, argv);
}
