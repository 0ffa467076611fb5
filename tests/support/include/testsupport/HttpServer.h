#pragma once

#include <testsupport/TestCertificate.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

struct HttpRequest
{
    /// By its name in lower case; "" when it was not sent.
    std::string Header(const std::string& strName) const;

    std::string strMethod;
    std::string strTarget; ///< path and query, exactly as they were sent
    std::string strPath;   ///< decoded, without the query
    std::string strBody;
    std::map<std::string, std::string> headers;
};

struct HttpReply
{
    enum class Delivery
    {
        Whole,
        Chunked,   ///< without announcing its length
        CutBody,   ///< the connection closes half-way through the body
        StallBody, ///< nothing more comes after half of the body
    };

    HttpReply(std::string strContent = {}, Delivery eHow = Delivery::Whole)
        : strBody(std::move(strContent)), eDelivery(eHow)
    {
    }
    HttpReply(const char* pszContent) : HttpReply(std::string(pszContent)) {}
    static HttpReply Status(int nStatus, std::string strContent = {});
    static HttpReply Redirect(const std::string& strUrl);

    int nStatus = 200;
    std::string strBody;
    Delivery eDelivery;
    std::map<std::string, std::string> headers;
};

/// A real HTTP or HTTPS server on a loopback port that answers from a script and records what it is asked.
/// A path without a script gets 404. Scripts run on the server's threads, and may be changed at any time.
class HttpServer
{
public:
    using Script = std::function<HttpReply(const HttpRequest&)>;

    HttpServer();
    /// HTTPS. Needs a device root.
    explicit HttpServer(const TestCertificate& certificate);
    ~HttpServer();

    int Port() const;
    /// "http://127.0.0.1:PORT" and the path.
    std::string Url(const std::string& strPath = "") const;

    /// For any method and query. A path that ends in '*' stands for all that begin with it; the longest one wins.
    void Serve(const std::string& strPath, const HttpReply& reply);
    void On(const std::string& strPath, Script script);

    /// From now on, requests without this Basic login get 401 and are not recorded.
    void RequireLogin(const std::string& strUser, const std::string& strPassword);

    /// Requests are recorded but not answered until Release().
    void Hold();
    void Release();

    std::vector<HttpRequest> Requests() const;
    /// An empty request when there was none.
    HttpRequest LastRequest() const;
    void ClearRequests();

private:
    class Impl;
    std::unique_ptr<Impl> m_pImpl;
};
