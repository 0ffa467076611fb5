#pragma once

#include <fetch/Fetch.h>

#include <cstddef>

namespace fetch
{

inline constexpr char kWebSchemes[] = "http,https";
inline constexpr char kAllSchemes[] = "http,https,ftp,tftp";

/// A transfer that moves less than this a second over a stretch of the time-out has stalled, however steadily it
/// drips: a line of 256 kbit/s, slower than any that a desk phone sits on, carries thirty times as much.
inline constexpr int kLeastBytesPerSecond = 1024;
/// The limit of a whole transfer, redirections included, in time-outs. With the default of 5 s, a body at the size
/// limit still has nearly twice the time that a line of 256 kbit/s needs for it.
inline constexpr int kTimeoutsPerTransfer = 12;
/// Of status lines, header lines and trailers together, over all the answers of one transfer: its redirections, a
/// login's second try and FTP's replies too. Common servers and proxies keep the head of one answer within 8 KiB.
/// The library counts each second try with a login among the five redirections it follows, so a transfer reads at
/// most six heads, 48 KiB, whether one hop or every hop asks for the login. The library itself lets heads grow to
/// 300 KB, and keeps the trailers after a chunked body, line by line, for as long as a server sends them.
inline constexpr size_t kMostHeaderBytes = 64 * 1024;

enum class Redirects
{
    Follow,
    Report
};

struct Answer
{
    dl_result result;
    std::string strBody;
    std::string strRedirectUrl;
};

/// Makes one request, within the limits of the current options, to a URL with one of the given schemes.
Answer Transfer(const dl_request& request, const char* pszSchemes, Redirects eRedirects);

} // namespace fetch
