/*
 * Runs a scripted HTTP or HTTPS server on a loopback port. A listener thread passes requests to a
 * pool, where Handle() checks the login, records the request, waits while the server is held and
 * then runs the script found for the path. The test changes scripts, login and hold state through
 * Impl::Change(), which takes the mutex and wakes waiting handlers. Scripts themselves run without
 * the mutex.
 */
#include <testsupport/HttpServer.h>

#include <misc/Text.h>

#include <gtest/gtest.h>
#include <httplib.h>

namespace
{

constexpr char kLoopback[] = "127.0.0.1";
constexpr int kStatusFound = 302;
constexpr int kStatusUnauthorized = 401;
constexpr int kStatusNotFound = 404;
/// More than the phone has workers.
constexpr size_t kThreadCount = 8;

// Header names are stored in lower case, so that a lookup does not depend on the client's
// spelling. If a header is repeated, the last value stays.
HttpRequest RecordOf(const httplib::Request& request)
{
    HttpRequest record{request.method, request.target, request.path, request.body, {}};
    for (const auto& [strName, strValue] : request.headers)
        record.headers[CommonAPI_StringConvert(strName, SCT_TO_LOWER)] = strValue;
    return record;
}

} // namespace

class HttpServer::Impl
{
public:
    // Members are initialised in the order of their declaration. nPort stands before m_pServer, so
    // the bind happens while pServer still owns the server; with the two swapped it would go
    // through a null pointer.
    Impl(const char* pszScheme, std::unique_ptr<httplib::Server> pServer)
        : strScheme(pszScheme), nPort(pServer->bind_to_any_port(kLoopback)), m_pServer(std::move(pServer))
    {
        const httplib::Server::Handler handler = [this](const auto& request, auto& response) {
            Handle(request, response);
        };
        m_pServer->Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
        // One request per connection, so an idle client does not keep a pool thread busy.
        m_pServer->set_keep_alive_max_count(1);
        m_pServer->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
        if (nPort <= 0)
        {
            ADD_FAILURE() << "the HTTP server cannot listen";
            return;
        }
        m_thread = std::thread([this] { m_pServer->listen_after_bind(); });
        while (!m_pServer->is_running()) // an earlier stop() would be lost
            std::this_thread::yield();
    }

    ~Impl()
    {
        // Frees handlers waiting in Handle() or SendHalf(); the join below would otherwise wait
        // for them for ever.
        Change([this] { m_bStopping = true; });
        m_pServer->stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    template <class Function>
    void Change(Function change)
    {
        // Changing the state under the mutex keeps a waiter from missing the wake-up between
        // testing its condition and falling asleep.
        const std::lock_guard lock(mutex);
        change();
        m_changed.notify_all();
    }

    const std::string strScheme;
    const int nPort;

    std::mutex mutex;
    std::map<std::string, Script> scripts;
    std::vector<HttpRequest> requests;
    std::string strLogin;
    bool bHeld = false;

private:
    Script FindScript(const std::string& strPath) const
    {
        auto it = scripts.find(strPath);
        for (size_t uLength = strPath.size() + 1; it == scripts.end() && uLength-- > 0;)
            it = scripts.find(strPath.substr(0, uLength) + '*');
        return it != scripts.end() ? it->second : [](const HttpRequest&) { return HttpReply::Status(kStatusNotFound); };
    }

    void Handle(const httplib::Request& request, httplib::Response& response)
    {
        const HttpRequest record = RecordOf(request);
        std::unique_lock lock(mutex);
        // Without a configured login everyone passes. A refused request returns before it is
        // recorded, so it does not show up in Requests().
        if (!strLogin.empty() && record.Header("authorization") != strLogin)
        {
            response.status = kStatusUnauthorized;
            response.set_header("WWW-Authenticate", "Basic realm=\"test\"");
            return;
        }

        requests.push_back(record);
        // The request is already recorded, so a test can see it arrive while its answer is held
        // back. The script is looked up after the wait, so one set during the hold still applies.
        m_changed.wait(lock, [this] { return !bHeld || m_bStopping; });
        const Script script = FindScript(record.strPath);
        // The script is a copy and runs unlocked, so it may call On() or Requests() without a
        // deadlock.
        lock.unlock();
        Answer(script(record), response);
    }

    void Answer(const HttpReply& reply, httplib::Response& response)
    {
        response.status = reply.nStatus;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (reply.eDelivery == HttpReply::Delivery::Whole)
        {
            response.body = reply.strBody;
        }
        else if (reply.eDelivery == HttpReply::Delivery::Chunked)
        {
            // The provider runs after Handle() has returned, so it captures the reply by value.
            // The body goes out as one chunk, with no length announced.
            response.set_chunked_content_provider("text/plain", [reply](size_t, httplib::DataSink& sink) {
                sink.write(reply.strBody.data(), reply.strBody.size());
                sink.done();
                return true;
            });
        }
        else
        {
            // Announces the full length although only half will follow: a body of 10 bytes is
            // declared as 10, and 5 are sent.
            response.set_content_provider(
                reply.strBody.size(), "text/plain",
                [this, reply](size_t, size_t, httplib::DataSink& sink) { return SendHalf(reply, sink); });
        }
    }

    // After the first half, CutBody fails at once, while the remaining delivery kind stalls until
    // the server is destroyed. Returning false makes httplib drop the connection, so the client
    // gets a truncated body.
    bool SendHalf(const HttpReply& reply, httplib::DataSink& sink)
    {
        sink.write(reply.strBody.data(), reply.strBody.size() / 2);
        std::unique_lock lock(mutex);
        m_changed.wait(lock, [&] { return reply.eDelivery == HttpReply::Delivery::CutBody || m_bStopping; });
        return false;
    }

    const std::unique_ptr<httplib::Server> m_pServer;
    std::condition_variable m_changed;
    bool m_bStopping = false;
    std::thread m_thread;
};

// The name must be given in lower case, as RecordOf() stores it. A missing header reads as an
// empty string.
std::string HttpRequest::Header(const std::string& strName) const
{
    const auto it = headers.find(strName);
    return it != headers.end() ? it->second : "";
}

HttpReply HttpReply::Status(int nStatus, std::string strContent)
{
    HttpReply reply(std::move(strContent));
    reply.nStatus = nStatus;
    return reply;
}

HttpReply HttpReply::Redirect(const std::string& strUrl)
{
    HttpReply reply = Status(kStatusFound);
    reply.headers["Location"] = strUrl;
    return reply;
}

HttpServer::HttpServer() : m_pImpl(std::make_unique<Impl>("http", std::make_unique<httplib::Server>())) {}

HttpServer::HttpServer(const TestCertificate& certificate)
{
    const std::string strFile = certificate.WriteServerFile();
    // The one file serves as both certificate and private key, hence the same path twice.
    m_pImpl = std::make_unique<Impl>("https", std::make_unique<httplib::SSLServer>(strFile.c_str(), strFile.c_str()));
}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const
{
    return m_pImpl->nPort;
}

// The path is appended unchanged, so it needs its leading slash.
std::string HttpServer::Url(const std::string& strPath) const
{
    return m_pImpl->strScheme + "://" + kLoopback + ':' + std::to_string(Port()) + strPath;
}

void HttpServer::Serve(const std::string& strPath, const HttpReply& reply)
{
    On(strPath, [reply](const HttpRequest&) { return reply; });
}

// A second call for the same path replaces the script. A path that ends in '*' matches by prefix.
void HttpServer::On(const std::string& strPath, Script script)
{
    m_pImpl->Change([&] { m_pImpl->scripts[strPath] = std::move(script); });
}

// Keeps the complete expected header value, so Handle() compares strings and decodes nothing.
void HttpServer::RequireLogin(const std::string& strUser, const std::string& strPassword)
{
    m_pImpl->Change(
        [&] { m_pImpl->strLogin = httplib::make_basic_authentication_header(strUser, strPassword).second; });
}

void HttpServer::Hold()
{
    m_pImpl->Change([this] { m_pImpl->bHeld = true; });
}

void HttpServer::Release()
{
    m_pImpl->Change([this] { m_pImpl->bHeld = false; });
}

// Returns a copy, which stays valid while handlers go on recording.
std::vector<HttpRequest> HttpServer::Requests() const
{
    const std::lock_guard lock(m_pImpl->mutex);
    return m_pImpl->requests;
}

HttpRequest HttpServer::LastRequest() const
{
    const std::vector<HttpRequest> requests = Requests();
    return requests.empty() ? HttpRequest() : requests.back();
}

void HttpServer::ClearRequests()
{
    m_pImpl->Change([this] { m_pImpl->requests.clear(); });
}
