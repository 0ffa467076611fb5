/*
 * Raw input goes into the layer beneath the phone's features: the socket of its message queue, its
 * message handlers, and its string, format, ini and text helpers. The message entries act on the
 * running phone, while the helper entries ignore it and work on local values. Where an entry needs
 * choices, it takes them from the front of the input and uses what remains as text. Some entries
 * only have to get through their calls; others also compare results.
 */
#include "EntryPoint.h"

#include <KVALib/_chString.h>
#include <kva/Descriptor.h>
#include <kva/DeviceFiles.h>
#include <kva/IniFile.h>
#include <logsink/Log.h>
#include <misc/ClickAction.h>
#include <misc/Text.h>
#include <misc/Unicode.h>
#include <misc/Url.h>
#include <protocol/SipEvents.h>
#include <protocol/SystemMessages.h>

#include <sys/socket.h>
#include <sys/un.h>

namespace
{

// Plays a neighbour that connects to the GUI thread's queue, writes the whole input as one stream
// and waits for the phone to hang up.
void FeedSocketFrames(FuzzPhone& phone, const std::string& strInput)
{
    // The empty braces zero the path. std::string::copy adds no terminator, so the copy stops one
    // byte short of the field and the last zero stays.
    sockaddr_un address{AF_UNIX, {}};
    DeviceFiles::HostPath(std::string("/var/run/queues/") + GUI_THREAD_NAME)
        .copy(address.sun_path, sizeof address.sun_path - 1);
    // Non-blocking, so that recv in the wait below returns at once and the condition can be tested
    // again.
    const chDescriptor link(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0));
    ASSERT_EQ(connect(link.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The phone may already have closed its end; without MSG_NOSIGNAL, writing then would raise
    // SIGPIPE and end the process.
    send(link.Get(), strInput.data(), strInput.size(), MSG_NOSIGNAL);
    // Closes only the writing half: the phone sees the end of the stream, and this side can still
    // read.
    shutdown(link.Get(), SHUT_WR);

    // The phone closes its end once it has read everything, or has met a frame that it refuses.
    EXPECT_TRUE(phone.WaitUntil([&] {
        char reply[64];
        // Zero is an orderly close, and an error other than EAGAIN also counts as closed. Reply
        // bytes are dropped and the wait goes on.
        const ssize_t nRead = recv(link.Get(), reply, sizeof reply, 0);
        return nRead == 0 || (nRead < 0 && errno != EAGAIN);
    }));
}

/// Any id that a neighbour may send, with small parameters, while idle, ringing or talking.
void FeedAnyMessage(FuzzPhone& phone, const std::string& strInput)
{
    // Only the bits above the low byte matter here. A first byte of 8 gives block 8 % 6 = 2, that
    // of BROAD_MSG_REBOOT, and situation 8 / 6 % 3 = 1, ringing.
    constexpr unsigned ID_BLOCKS[] = {SYS_MSG_NETWORK_STATUS, BROAD_MSG_LINE_STATE, BROAD_MSG_REBOOT,
                                      PHONE_REQUEST_FIRST,    EXP_MSG_MODULE_IN,    PHONE_MSG_FIRST};
    constexpr unsigned LOW_BYTE = 0xff;

    InputReader input(strInput);
    const size_t uChoice = input.Byte();
    const size_t uSituation = uChoice / std::size(ID_BLOCKS) % 3;
    if (uSituation == 1)
        phone.Ring();
    else if (uSituation == 2)
        phone.Talk();

    const unsigned uMessage = (ID_BLOCKS[uChoice % std::size(ID_BLOCKS)] & ~LOW_BYTE) | input.Byte();
    // Both parameters are read in statements of their own, because C++ does not fix the order in
    // which a call's arguments are evaluated.
    const int wParam = input.SignedByte();
    const int lParam = input.SignedByte();
    phone.Post(uMessage, wParam, lParam, input.Rest());
}

void FeedStringEdits(FuzzPhone&, const std::string& strInput)
{
    InputReader input(strInput);
    const int iIndex = input.SignedByte();
    const int nCount = input.SignedByte();
    const std::string strOld = input.Line();
    const std::string strNew = input.Line();
    // Passing through c_str() ends the text at its first zero byte.
    const std::string strText = input.Rest().c_str();

    const chString original = strText;
    // Each edit works on a temporary copy that is dropped at once, so original must still equal
    // strText at the end. Index and count may be negative or beyond the text.
    chString(original).Replace(strOld.c_str(), strNew.c_str());
    chString(original).RemoveAt(iIndex, nCount);
    chString(original).DeleteLetters(iIndex, nCount);
    EXPECT_LE(original.MidLetters(iIndex, nCount).GetLength(), original.GetLength());
    EXPECT_EQ(original.str(), strText) << "an edit reached a shared buffer";
}

/// The input chooses flags, width and precision; the arguments always fit the conversion.
void FeedFormatText(FuzzPhone&, const std::string& strInput)
{
    constexpr char FLAGS[] = "-+ #0";
    constexpr char CONVERSIONS[] = "fegEGdxs";

    InputReader input(strInput);
    // The subtracted 1 leaves out the terminating zero, which would otherwise be a possible
    // choice.
    const char chConversion = CONVERSIONS[input.Byte() % (sizeof CONVERSIONS - 1)];
    const int nWidth = input.SignedByte();
    const int nPrecision = input.SignedByte();
    // Leading bytes 6, 8, 4, 4 give conversion x, width 8, precision 4 and flag 0, so the format
    // is "<%0*.*x" and the argument 32.
    const std::string strFormat = std::string("<%") + FLAGS[input.Byte() % (sizeof FLAGS - 1)] + "*.*" + chConversion;
    const std::string strText = input.Rest();
    double value = 0;
    // The text's first bytes become the double's bit pattern, so infinities and NaN can occur; a
    // shorter text leaves the other bytes zero.
    strText.copy(reinterpret_cast<char*>(&value), sizeof value);

    // The generic parameter keeps the argument's type, so both formatters receive the pointer, int
    // or double that the conversion expects.
    const auto expectAsPrintf = [&](auto argument) {
        EXPECT_EQ(fmtString(strFormat.c_str(), nWidth, nPrecision, argument).str(),
                  CommonAPI_FormatString(strFormat.c_str(), nWidth, nPrecision, argument));
    };
    if (chConversion == 's')
        expectAsPrintf(strText.c_str());
    else if (chConversion == 'd' || chConversion == 'x')
        expectAsPrintf(nWidth * nPrecision);
    else
        expectAsPrintf(value);
}

/// Setting an item changes the document unless the item already held that value, and the text reads back with it.
void FeedIniFile(FuzzPhone&, const std::string& strInput)
{
    iniDocument document(strInput);
    const std::string* pOld = document.Find("Account", "Name");
    // Worked out before SetTextValue, because pOld points at the old value and the edit may alter
    // it. A missing item counts as different.
    const bool bAlreadyBob = pOld != nullptr && *pOld == "Bob";
    EXPECT_NE(document.SetTextValue("Account", "Name", "Bob"), bAlreadyBob);
    EXPECT_EQ(iniDocument(document.ToText()).GetTextValue("Account", "Name"), "Bob");
}

// The first line serves as key, pattern and, by its length, as the byte limit for the prefix.
void FeedTextHelpers(FuzzPhone&, const std::string& strInput)
{
    InputReader input(strInput);
    const std::string strKey = input.Line();
    const std::string strText = input.Rest();

    std::string strAction;
    std::string strContent;
    CommonAPI_ParseActionInfo(&strAction, &strContent, strText);
    CommonAPI_ParseIdByClickAction(strText, strKey);
    CommonAPI_StringMatch(strText, strKey);
    CommonAPI_TranslateString(strText, strKey, "x");
    UrlForLog(strText);
    Utf16ToUtf8(Utf8ToUtf16(strText));
    Gb2312ToUtf8(strText);
    EXPECT_LE(Utf8Prefix(strText, strKey.size()).size(), strKey.size());
    EXPECT_FALSE(HasControlCharacters(PercentEncode(strText)));
}

const EntryPoints PLATFORM_ENTRIES = {
    {"socket_frames", FeedSocketFrames},
    {"any_message", FeedAnyMessage},
    {"string_edits", FeedStringEdits},
    {"format_text", FeedFormatText},
    {"ini_file", FeedIniFile},
    {"text_helpers", FeedTextHelpers},
    {"log_levels", [](FuzzPhone&, const std::string& strInput) { app_log_set_levels(strInput.c_str()); }},
};

} // namespace
