// Transfers over HTTP, HTTPS, FTP and TFTP. They block, and several threads may run them at once; one on a thread
// that is being shut down gives up within a second. Each returns the code that it also puts into `result`.
// A file is written only once it has arrived whole. HTTPS servers are always verified against the trust folder.
// A server that sends too much, in its body or in its status, header and trailer lines, fails the transfer.
#pragma once

#include <fetch/Options.h>

#include <string>

/// Besides these and DL_OK, a code can be the server's HTTP status. A file missing on an FTP or TFTP server is 404.
enum dl_error
{
    DL_ERROR_ARGUMENT = -1, ///< a malformed URL, another scheme, control characters
    DL_ERROR_CONNECT = -2,
    DL_ERROR_TRANSFER = -3, ///< the connection broke, or the answer made no sense
    DL_ERROR_TIMEOUT = -4,
    DL_ERROR_TOO_LARGE = -5,
    DL_ERROR_TLS = -6,
    DL_ERROR_FILE = -7,
    DL_ERROR_HTTP_LOGIN = -11,
    DL_ERROR_REDIRECT = -17, ///< a redirection that was not followed
    DL_ERROR_FTP_LOGIN = -19,
};

enum dl_method
{
    DL_METHOD_GET = 0,
    DL_METHOD_POST = 1,
    DL_METHOD_PUT = 2,
    DL_METHOD_DELETE = 3,
};

struct dl_request
{
    dl_method eMethod = DL_METHOD_GET;
    std::string strUrl;  ///< blanks are sent as "%20", all else as it is
    std::string strUser; ///< for a Basic or Digest challenge of this host, and of no other that it redirects to
    std::string strPassword;
    std::string strHeaders; ///< further lines, each ending in CR LF
    std::string strBody;
};

struct dl_result
{
    int nCode = DL_OK;
    std::string strMessage;
};

/// Follows redirections. `strRedirectUrl` gets the last target, if there was one of at most 511 characters.
int dl_http_recv_to_file(const dl_request& request, const std::string& strSavedPath, std::string& strRedirectUrl,
                         dl_result& result);

using dl_http_handle = struct dl_http_answer*;

/// Makes the request and keeps the answer for reading. A redirection is reported, with its target, and not followed.
int dl_http_open(dl_http_handle* pHandle, const dl_request& request, std::string& strRedirectUrl, dl_result& result);
/// The number of bytes, 0 at the end, or an error.
int dl_http_read(dl_http_handle handle, char* pBuffer, int nSize, dl_result& result);
/// Harmless for the null handle of a failed open.
void dl_http_close(dl_http_handle handle);

/// `strPath` starts in the login folder. Without a user the login is anonymous.
int dl_ftp_recv_to_file(const std::string& strHost, int nPort, const std::string& strUser,
                        const std::string& strPassword, const std::string& strPath, const std::string& strSavedPath,
                        dl_result& result);
int dl_tftp_recv_to_file(const std::string& strHost, int nPort, const std::string& strPath,
                         const std::string& strSavedPath, dl_result& result);

inline constexpr int DL_RING_FROM_TABLE = 1;

/// Looks for the entry of the ring table whose text is the URL or occurs in `strAlertInfo`, in either case; the
/// longest wins. That gives DL_RING_FROM_TABLE and its ringer. Otherwise the URL is downloaded, which gives DL_OK and
/// the file, valid for the next few rings. An error writes neither output.
int dl_distinctive_ringtone_download(const std::string& strUrl, const std::string& strAlertInfo, int& nRinger,
                                     std::string& strSavedPath);
