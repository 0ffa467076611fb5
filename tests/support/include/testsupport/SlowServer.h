#pragma once

#include <chrono>
#include <memory>
#include <string>

/// A server on a loopback port that answers every client slowly, whatever it asked: it sends a beginning at once,
/// then a piece at every interval, until the client goes, a minute has passed or the server ends. A peer of any
/// protocol that keeps its clients as long as it likes.
class SlowServer
{
public:
    SlowServer(std::string strStart, std::string strPiece, std::chrono::milliseconds interval);
    ~SlowServer();

    /// "http://127.0.0.1:PORT" and the path.
    std::string Url(const std::string& strPath = "") const;
    /// The clients that it has taken so far.
    int Clients() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_pImpl;
};
