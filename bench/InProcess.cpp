// The figures of the whole phone in this process, started as phoneapp starts it, with a full phone's data and a
// directory server on loopback. The clock moves only when told, so the phone's own timers add nothing.
#include "Figure.h"
#include "FullPhone.h"

#include <phonesupport/PhoneFixture.h>
#include <testsupport/Deadline.h>
#include <testsupport/HttpServer.h>

#include <callcore/TalkLogic.h>
#include <contacts/ContactGeneralModel.h>
#include <contacts/ContactRemoteModel.h>
#include <contacts/DirectoryApi.h>
#include <findall/SuperSearchApi.h>
#include <findall/SuperSearchCBData.h>
#include <history/CallLogApi.h>
#include <kva/Descriptor.h>
#include <kva/Messaging.h>
#include <kva/Thread.h>
#include <mainframe/MainWnd.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>
#include <windowmgr/UIManager.h>
#include <workers/TaskActionCallbackBase.h>
#include <workers/TaskActionThreadManager.h>

#include <pugixml.hpp>

#include <QApplication>
#include <QPixmap>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace
{

constexpr char CONTACT_FILE[] = "/config/data/contact_list.xml";
constexpr char SOURCES_FILE[] = "/config/data/remote_phonebook_list.xml";
constexpr char SEARCH_FILE[] = "/config/data/super_search.xml";
constexpr char BOOK[] = "/book";
constexpr int GROWTH = 10;
constexpr char SEARCH_KEY[] = "ra";
/// Found in a good part of the names too, but not in the same ones.
constexpr char OTHER_KEY[] = "ar";
constexpr int EVERY_REMOTE_SOURCE = -1;
constexpr int SEARCH_PAGE = 10;
/// The largest page that the phone takes.
constexpr size_t PAGE_BYTES = 1 << 20;
constexpr size_t ROOM_FOR_FRAME = 256;
constexpr char IDLE_SCREEN[] = "CDlgIdleScreen";
constexpr int PARSE_RECHECK_MS = 1;

/// Keeps the pages that a search answers with.
struct Pages final : NS_TA::CTaskActionCallbackBase
{
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override
    {
        bAnswered = bAnswered || dynamic_cast<NS_SS::CSuperSearchCBData*>(pAction) != nullptr;
    }

    bool bAnswered = false;
};

/// Notes that some part of the phone's window painted itself.
struct PaintWatch final : QObject
{
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
        {
            const auto* pWidget = qobject_cast<QWidget*>(pObject);
            bSeen = bSeen || (pWidget != nullptr && pWidget->window() == UIManager_GetMainWnd());
        }
        return false;
    }

    bool bSeen = false;
};

/// One for the whole run: a phone starts once in a process.
class BenchPhone final : public PhoneFixture
{
public:
    static BenchPhone& Get()
    {
        static BenchPhone s_phone;
        s_phone.Enter();
        return s_phone;
    }

    void TestBody() override {}
    bool IsStarted() const { return m_bStarted; }

    /// Other figures make device roots of their own.
    void Enter() { setenv("PHONE_ROOT", Root().HostFolder().c_str(), 1); }

    bool LoadContacts(int nCount)
    {
        Root().Write(CONTACT_FILE, FullPhone::ContactFile(nCount));
        return Directory_ReloadConfigureFile();
    }

    /// The one remote source now serves that many entries. The phone holds 5,000 at most, all sources together.
    void ServeBook(int nEntries) { m_server.Serve(BOOK, FullPhone::RemoteDirectory(nEntries)); }

    /// Whether the book then holds all that it serves.
    bool LoadBook(int nEntries)
    {
        NS_DIRECTORY::CContactRemoteModel& book = *NS_DIRECTORY::CContactRemoteModel::GetInstance();
        book.ReDownload(m_server.Url(BOOK));
        if (!WaitForWorkers())
            return false;
        ContactRemoteListData list;
        book.GetContactListByClickAction(&list, "OpenSubPage(remote_phonebook_1)");
        return list.nTotalCount == nEntries;
    }

    /// Leaves every source with the hits of another key, so that the next search drops them and walks all their names
    /// again, as the first key typed does. The hits of the last combined search stay, for the next one to drop.
    static bool ForgetKey()
    {
        ContactGeneralSearchItemListData contacts;
        RemoteSearchListData remote;
        remote.strKey = OTHER_KEY;
        CallLogSearchListData calls;
        return NS_DIRECTORY::CContactGeneralModel::GetInstance()->SearchWithMutlNumber(&contacts, ALL_CONTACTS_ACTION,
                                                                                       OTHER_KEY) &&
               NS_DIRECTORY::CContactRemoteModel::GetInstance()->Search(&remote, EVERY_REMOTE_SOURCE, true) != 0 &&
               CallLog_Search(&calls, OTHER_KEY);
    }

    /// A search afresh, until its run is over and the page of its first hits has arrived.
    bool Search()
    {
        SuperSearch_ResetKey();
        m_pages.bAnswered = false;
        return SuperSearch_SearchUnion(SEARCH_KEY, 0, SEARCH_PAGE, &m_pages) && WaitForSearchThread() &&
               m_pages.bAnswered;
    }

    /// The way of a search with no work on it: to the search thread and back through the queue of this thread, each
    /// woken from its wait as a search wakes it.
    bool HandOff() { return WaitForSearchThread(); }

    /// Draws the whole screen as it stands.
    static bool Paint() { return !UIManager_GetMainWnd()->grab().isNull(); }

    /// The sender's part: the page waits in its file.
    void LeavePage(const std::string& strPage) { Root().Write(PUSHED_PAGE_FILE, strPage); }

    /// From the push to the page's data, read on a worker. The GUI thread handles the push as the phone's loop would,
    /// without the rounds of the neighbours and of Qt that Post() adds, and leaves the result waiting: the screen is
    /// not built yet.
    bool ParsePushedPage()
    {
        const NS_TA::CTaskActionThreadManager* pPool = NS_TA::CTaskActionThreadManager::GetInstance();
        msgPostMsgToThreadEx(msgThreadHandle(GUI_THREAD_NAME), PHONE_MSG_PUSH_XML, 0, 0, 0, nullptr);
        KvaMsgHandler_DispatchPending();
        const Deadline deadline(DEFAULT_DEADLINE_MS);
        while (!pPool->IsIdle())
        {
            if (deadline.HasPassed())
                return false;
            chFD_SET(KvaMsgHandler_GetWakeDescriptor()).readSelect(PARSE_RECHECK_MS);
        }
        return true;
    }

    /// Builds and paints the page that was parsed.
    bool ShowParsedPage() { return WaitForWorkers() && TopDialog() != IDLE_SCREEN; }

    /// From idle to the dialling screen, painted by the phone's own event loop: painting it once more here would
    /// count the yardstick's work a second time.
    bool Dial()
    {
        m_paints.bSeen = false;
        PressKeys("1");
        return TopDialog() != IDLE_SCREEN && m_paints.bSeen;
    }

    bool BackToIdle()
    {
        talkLogic_ExitFocusSession();
        return AdvanceUntil([this] { return TopDialog() == IDLE_SCREEN; });
    }

    /// Every name that the combined search goes through.
    const std::vector<std::string>& Names() const { return m_vecNames; }

private:
    BenchPhone()
    {
        ServeBook(FullPhone::REMOTE_ENTRIES);
        FullPhone::WriteInto(Root().HostFolder());
        Root().Write(SOURCES_FILE, "<root_remote_phonebook display_name='Company'><item name='Book 1' url='" +
                                       m_server.Url(BOOK) + "'/></root_remote_phonebook>");
        Root().Write(SEARCH_FILE, "<root_super_search><item id_name='local_directory_search' enable='1' priority='1'/>"
                                  "<item id_name='remote_directory_search' enable='1' priority='2'/>"
                                  "<item id_name='calllog_search' enable='1' priority='3'/></root_super_search>");
        for (int i = 0; i < FullPhone::ACCOUNTS; ++i)
            AddAccount(i, std::to_string(1001 + i));
        StartPhone({});
        qApp->installEventFilter(&m_paints);
        m_bStarted = WaitForWorkers() && TopDialog() == IDLE_SCREEN;
        if (!m_bStarted)
            std::fprintf(stderr, "the phone did not reach idle: %s\n", TopDialog().c_str());
        CollectNames();
    }

    ~BenchPhone() override { StopPhone(); }

    /// Waits for the search thread to get through what is queued on it now. It answers through the queue of this
    /// thread, behind the page of that run, and so wakes it at once, where waiting for idle workers would look again
    /// only after a pause.
    bool WaitForSearchThread()
    {
        chThreadLocal* pSearchThread =
            uCSystemShareHelpergetGlobalObject().GetLocalThreadByName(NS_TA::CONTACT_SEARCH_THREAD_NAME);
        chThreadLocal* pThisThread = msgGetCurrentThreadObject();
        const auto pOver = std::make_shared<bool>(false);
        return pSearchThread != nullptr &&
               pSearchThread->PostCall([pThisThread, pOver] { pThisThread->PostCall([pOver] { *pOver = true; }); }) &&
               WaitUntil([&] { return *pOver; });
    }

    void CollectNames()
    {
        for (int i = 0; i < FullPhone::CONTACTS; ++i)
            m_vecNames.push_back(FullPhone::PersonName(i));
        for (int i = 0; i < FullPhone::LOG_ENTRIES; ++i)
            m_vecNames.push_back(FullPhone::PersonName(i));
        for (int i = 0; i < FullPhone::REMOTE_ENTRIES; ++i)
            m_vecNames.push_back(FullPhone::PersonName(i));
    }

    HttpServer m_server;
    Pages m_pages;
    PaintWatch m_paints;
    std::vector<std::string> m_vecNames;
    bool m_bStarted = false;
};

/// Null, after the error is given, when the phone did not start.
BenchPhone* StartedPhone(benchmark::State& state)
{
    BenchPhone& phone = BenchPhone::Get();
    if (phone.IsStarted())
        return &phone;
    state.SkipWithError("the phone did not start");
    return nullptr;
}

template <int COUNT>
void LoadContacts(benchmark::State& state)
{
    BenchPhone* pPhone = StartedPhone(state);
    for (auto _ : state)
    {
        if (pPhone == nullptr || !pPhone->LoadContacts(COUNT))
            return state.SkipWithError("the contacts did not load");
    }
    // The other figures expect the full phone.
    if (pPhone != nullptr && !pPhone->LoadContacts(FullPhone::CONTACTS))
        state.SkipWithError("the full phone's contacts did not load again");
}

template <int ENTRIES>
void LoadBook(benchmark::State& state)
{
    BenchPhone* pPhone = StartedPhone(state);
    if (pPhone == nullptr)
        return;
    pPhone->ServeBook(ENTRIES);
    for (auto _ : state)
    {
        if (!pPhone->LoadBook(ENTRIES))
            return state.SkipWithError("the book did not load");
    }
    pPhone->ServeBook(FullPhone::REMOTE_ENTRIES);
    if (!pPhone->LoadBook(FullPhone::REMOTE_ENTRIES))
        state.SkipWithError("the full phone's book did not load again");
}

/// The yardstick scans in its own thread, so the two wake-ups that the search thread and the answer's way back take
/// are measured apart, just before each search, and only the rest counts.
void SearchAll(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    BenchPhone* pPhone = StartedPhone(state);
    for (auto _ : state)
    {
        if (pPhone == nullptr || !pPhone->ForgetKey())
            return state.SkipWithError("the last key was not forgotten");
        const Clock::time_point start = Clock::now();
        const bool bHandedOff = pPhone->HandOff();
        const Clock::time_point handedOff = Clock::now();
        if (!bHandedOff || !pPhone->Search())
            return state.SkipWithError("no answer");
        const Clock::duration searched = Clock::now() - handedOff;
        state.SetIterationTime(std::chrono::duration<double>(searched - std::min(searched, handedOff - start)).count());
    }
}

bool ContainsCaseBlind(const std::string& strName, std::string_view key)
{
    return std::search(strName.begin(), strName.end(), key.begin(), key.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           }) != strName.end();
}

void ScanNames(benchmark::State& state)
{
    BenchPhone* pPhone = StartedPhone(state);
    if (pPhone == nullptr)
        return;
    for (auto _ : state)
    {
        std::vector<const std::string*> hits;
        for (const std::string& strName : pPhone->Names())
        {
            if (ContainsCaseBlind(strName, SEARCH_KEY))
                hits.push_back(&strName);
        }
        benchmark::DoNotOptimize(hits.data());
    }
}

void PressToCallScreen(benchmark::State& state)
{
    BenchPhone* pPhone = StartedPhone(state);
    for (auto _ : state)
    {
        if (pPhone == nullptr || !pPhone->Dial())
            return state.SkipWithError("no call screen");
        state.PauseTiming();
        const bool bIdle = pPhone->BackToIdle();
        state.ResumeTiming();
        if (!bIdle)
            return state.SkipWithError("the phone did not return to idle");
    }
}

void RepaintCallScreen(benchmark::State& state)
{
    BenchPhone* pPhone = StartedPhone(state);
    if (pPhone == nullptr || !pPhone->Dial())
        return state.SkipWithError("no call screen");
    for (auto _ : state)
        BenchPhone::Paint();
    if (!pPhone->BackToIdle())
        state.SkipWithError("the phone did not return to idle");
}

/// An input page of about 1 MiB, the one kind that takes that many elements.
const std::string& BigPage()
{
    static const std::string s_strPage = [] {
        std::string strFields;
        for (int i = 0; strFields.size() < PAGE_BYTES - ROOM_FOR_FRAME; ++i)
        {
            const std::string strName = FullPhone::PersonName(i);
            strFields += "<InputField type='string'><Prompt>" + strName + "</Prompt><Parameter>p" + std::to_string(i) +
                         "</Parameter><Default>" + strName + "</Default></InputField>\n";
        }
        return "<ZenvoroIPPhoneInputScreen><URL>http://127.0.0.1/</URL>" + strFields + "</ZenvoroIPPhoneInputScreen>";
    }();
    return s_strPage;
}

/// Only the parse counts: the yardstick writes no file, builds no screen and paints nothing.
void PushPage(benchmark::State& state)
{
    BenchPhone* pPhone = StartedPhone(state);
    if (pPhone == nullptr)
        return;
    for (auto _ : state)
    {
        state.PauseTiming();
        pPhone->LeavePage(BigPage());
        state.ResumeTiming();
        const bool bParsed = pPhone->ParsePushedPage();
        state.PauseTiming();
        const bool bShown = bParsed && pPhone->ShowParsedPage();
        const bool bIdle = bShown && pPhone->BackToIdle();
        state.ResumeTiming();
        if (!bShown)
            return state.SkipWithError("the page was not taken");
        if (!bIdle)
            return state.SkipWithError("the phone did not return to idle");
    }
}

void ParsePlainly(benchmark::State& state)
{
    const std::string& strPage = BigPage();
    for (auto _ : state)
    {
        pugi::xml_document document;
        if (!document.load_buffer(strPage.data(), strPage.size()))
            return state.SkipWithError("not XML");
        benchmark::DoNotOptimize(document.first_child());
    }
}

const Figure kContactsGrowth("contacts_growth", 13, LoadContacts<FullPhone::CONTACTS>,
                             LoadContacts<FullPhone::CONTACTS / GROWTH>);
const Figure kRemoteGrowth("remote_growth", 13, LoadBook<FullPhone::REMOTE_ENTRIES>,
                           LoadBook<FullPhone::REMOTE_ENTRIES / GROWTH>);
const Figure kSearch("search", 4, SearchAll, ScanNames, Figure::Timing::Reported);
const Figure kKeyToScreen("key_to_screen", 2, PressToCallScreen, RepaintCallScreen);
const Figure kPageParse("page_parse", 4, PushPage, ParsePlainly);

} // namespace
