#include <callcore/CallFunctions.h>

#include "TalkLog.h"

#include <KVALib/_chTrace.h>
#include <protocol/VoiceParam.h>

#include <cstring>
#include <strings.h>

namespace
{

/// The last four bytes, the tail of an SRTP option, take no part in a comparison.
constexpr size_t COMPARED_SIZE = sizeof(VOICE_PARAM) - 4;

template <size_t N>
bool IsSameCodec(int32_t iFirstPayload, const char (&szFirst)[N], int32_t iSecondPayload, const char (&szSecond)[N])
{
    return iFirstPayload == iSecondPayload && strncasecmp(szFirst, szSecond, N) == 0;
}

bool HasAudio(const VOICE_PARAM& param)
{
    return param.audio_local_rtp_port != 0 || param.audio_remote_rtp_port != 0;
}

bool HasVideo(const VOICE_PARAM& param)
{
    return param.video_local_rtp_port != 0 || param.video_remote_rtp_port != 0;
}

CODEC_AGREEMENT NegotiateAudio(const VOICE_PARAM& a, const VOICE_PARAM& b)
{
    const bool bAgree =
        HasAudio(a) && HasAudio(b) &&
        IsSameCodec(a.audio_decode_payload, a.audio_decode_codec, b.audio_decode_payload, b.audio_decode_codec) &&
        IsSameCodec(a.audio_encode_payload, a.audio_encode_codec, b.audio_encode_payload, b.audio_encode_codec);
    return bAgree ? AGREE_AUDIO : AGREE_NONE;
}

CODEC_AGREEMENT NegotiateVideo(const VOICE_PARAM& a, const VOICE_PARAM& b)
{
    if (HasVideo(a) != HasVideo(b))
        return AGREE_ONE_SIDED_VIDEO;

    const bool bAgree =
        HasVideo(a) &&
        IsSameCodec(a.video_decode_payload, a.video_decode_codec, b.video_decode_payload, b.video_decode_codec) &&
        IsSameCodec(a.video_encode_payload, a.video_encode_codec, b.video_encode_payload, b.video_encode_codec);
    return bAgree ? AGREE_VIDEO : AGREE_NONE;
}

void Print(const char* pszField, int32_t iValue)
{
    TALK_INFO("  %s: %d\n", pszField, iValue);
}

template <size_t N>
void Print(const char* pszField, const char (&szValue)[N])
{
    TALK_INFO("  %s: %.*s\n", pszField, static_cast<int>(N), szValue);
}

void Print(const char* pszField, const VideoWindow& window)
{
    TALK_INFO("  %s: %d,%d %dx%d\n", pszField, window.x, window.y, window.width, window.height);
}

void PrintSecret(const char* pszField, const char* pszValue)
{
    TALK_INFO("  %s: %s\n", pszField, pszValue[0] != '\0' ? "set" : "not set");
}

void PrintAudio(const VOICE_PARAM& param)
{
    TALK_INFO("Audio Param\n");
    Print("local RTP port", param.audio_local_rtp_port);
    Print("local RTCP port", param.audio_local_rtcp_port);
    Print("remote IP", param.audio_remote_ip);
    Print("remote RTP port", param.audio_remote_rtp_port);
    Print("remote RTCP port", param.audio_remote_rtcp_port);
    Print("encode payload", param.audio_encode_payload);
    Print("decode payload", param.audio_decode_payload);
    Print("encode codec", param.audio_encode_codec);
    Print("decode codec", param.audio_decode_codec);
    Print("encode parameters", param.audio_encode_params);
    Print("decode parameters", param.audio_decode_params);
    Print("codec rate", param.audio_codec_rate);
    Print("DTMF payload", param.dtmf_payload);
    Print("remote bandwidth", param.audio_remote_bandwidth);
    Print("local bandwidth", param.audio_local_bandwidth);
    Print("send/receive mode", param.audio_send_recv);
    PrintSecret("SRTP encode option", param.audio_srtp_encode);
    PrintSecret("SRTP decode option", param.audio_srtp_decode);
}

void PrintVideo(const VOICE_PARAM& param)
{
    TALK_INFO("Video Param\n");
    Print("local RTP port", param.video_local_rtp_port);
    Print("local RTCP port", param.video_local_rtcp_port);
    Print("remote IP", param.video_remote_ip);
    Print("remote RTP port", param.video_remote_rtp_port);
    Print("remote RTCP port", param.video_remote_rtcp_port);
    Print("encode payload", param.video_encode_payload);
    Print("decode payload", param.video_decode_payload);
    Print("encode codec", param.video_encode_codec);
    Print("decode codec", param.video_decode_codec);
    Print("encode parameters", param.video_encode_params);
    Print("decode parameters", param.video_decode_params);
    Print("codec rate", param.video_codec_rate);
    Print("remote window", param.remote_window);
    Print("local window", param.local_window);
    Print("remote bandwidth", param.video_remote_bandwidth);
    Print("local bandwidth", param.video_local_bandwidth);
    Print("send/receive mode", param.video_send_recv);
    PrintSecret("SRTP encode option", param.video_srtp_encode);
    PrintSecret("SRTP decode option", param.video_srtp_decode);
}

} // namespace

bool VoiceParamCompare(const VOICE_PARAM* pFirst, const VOICE_PARAM* pSecond)
{
    return pFirst != nullptr && pSecond != nullptr && std::memcmp(pFirst, pSecond, COMPARED_SIZE) == 0;
}

CODEC_AGREEMENT NegotiationParamCodec(const VOICE_PARAM* pLocal, const VOICE_PARAM* pRemote, CODEC_TYPE eType)
{
    if (pLocal == nullptr || pRemote == nullptr)
        return AGREE_NONE;

    const CODEC_AGREEMENT eAudio = NegotiateAudio(*pLocal, *pRemote);
    const CODEC_AGREEMENT eVideo = NegotiateVideo(*pLocal, *pRemote);
    switch (eType)
    {
    case CODEC_AUDIO:
        return eAudio;
    case CODEC_VIDEO:
        return eVideo;
    case CODEC_AUDIO_AND_VIDEO:
        return eAudio == AGREE_AUDIO && eVideo != AGREE_NONE ? eVideo : eAudio;
    }
    return AGREE_NONE;
}

void PrintVoice(const VOICE_PARAM* pTalkParam)
{
    if (!KVA_CHECK(pTalkParam != NULL))
        return;

    TALK_INFO("Voice Param:\n");
    Print("local IP", pTalkParam->local_ip);
    PrintAudio(*pTalkParam);
    PrintVideo(*pTalkParam);
}
