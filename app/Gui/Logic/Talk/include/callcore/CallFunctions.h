#pragma once

/// Small functions on keys, numbers and media descriptions that all parts of the call logic share.

#include <kva/Message.h>

#include <string>

struct VOICE_PARAM;

/// True for the empty text too.
bool IsAllDigit(const char* pszText);
/// The dial pad: digits, '*', '#' and 'A' to 'D'.
bool IsDigitKey(int iKey);
/// True for '#' or '*' when that key is set to send the number.
bool IsSendDigitKey(int iKey);
/// Whether a channel key, which the audio path has applied already, leaves nothing to listen with.
bool IsChannelKeyToExit(int iKey);
/// What the key types on the dial screen.
std::string GetDigitKeyString(int iKey);

void ReplaceChar(std::string& strText, char cFrom, char cTo);
void ReplaceSubString(std::string& strText, const std::string& strOld, const std::string& strNew);
/// Removes the characters that the number filter lists.
void RemoveInvalidChar(std::string& strNumber);
/// The number as it may be shown and logged: under password dialling the digits after the prefix become '*'.
std::string HidePSW(const std::string& strNumber);
bool IsValidIP(const char* pszAddress);

/// Splits "[sip:]user@server". Without an '@' all of it is the user, and `strServer` stays as it is.
void GetSipInfoFromURI(const std::string& strURI, std::string& strUser, std::string& strServer);
/// The URI of a transfer target. A host in the number wins over `strServer`; with neither the number comes back.
std::string FormatSIPNumber(const std::string& strNumber, const std::string& strServer);
/// The text to show for a call-failure event.
std::string GetCodeShowInfo(const msgObject& msg);

/// What NegotiationParamCodec is to compare.
enum CODEC_TYPE : int
{
    CODEC_AUDIO_AND_VIDEO = 1,
    CODEC_AUDIO = 2,
    CODEC_VIDEO = 3,
};

enum CODEC_AGREEMENT : int
{
    AGREE_NONE = 0,
    AGREE_AUDIO = 2,
    AGREE_VIDEO = 3,
    AGREE_ONE_SIDED_VIDEO = 4,
};

/// True when a new offer is the old one again. False when either is null.
bool VoiceParamCompare(const VOICE_PARAM* pFirst, const VOICE_PARAM* pSecond);
CODEC_AGREEMENT NegotiationParamCodec(const VOICE_PARAM* pLocal, const VOICE_PARAM* pRemote, CODEC_TYPE eType);
/// Logs the description, without its SRTP keys.
void PrintVoice(const VOICE_PARAM* pTalkParam);

/// The value of a timer variable that is not running.
inline constexpr int TIMER_STOPPED = -1;
/// Starts a repeating timer of at least 1 ms, whose id is the address of `iInterval`.
void SetTimer(int& iInterval);
/// False when the timer was not running.
bool CancelTimer(int& iInterval);

/// The local time in 32 bits, from the top: year of the century (6), month (4), day (5), hour (5), minute, second.
int GetCurrentTick();
/// A random id for an outgoing call.
int GetRand();
