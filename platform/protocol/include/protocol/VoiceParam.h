#pragma once

#include <protocol/WireRecord.h>

#include <cstdint>

struct VideoWindow
{
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

/// The send/receive modes that the phone itself sets; any other is the SIP stack's and passes through.
inline constexpr int32_t MEDIA_SEND_ONLY = 1;
inline constexpr int32_t MEDIA_RECEIVE_ONLY = 2;

/// The media of one call, as the SIP stack negotiated them and as the voice service plays them.
struct VOICE_PARAM
{
    char local_ip[48];
    int32_t audio_local_rtp_port;
    int32_t video_local_rtp_port;
    int32_t audio_local_rtcp_port;
    int32_t video_local_rtcp_port;

    char audio_remote_ip[48];
    char video_remote_ip[48];
    int32_t audio_remote_rtp_port;
    int32_t video_remote_rtp_port;
    int32_t audio_remote_rtcp_port;
    int32_t video_remote_rtcp_port;

    int32_t audio_encode_payload;
    int32_t audio_decode_payload;
    char audio_encode_codec[16];
    char audio_decode_codec[16];
    char audio_encode_params[100];
    char audio_decode_params[100];
    int32_t audio_codec_rate;

    int32_t video_encode_payload;
    int32_t video_decode_payload;
    char video_encode_codec[16];
    char video_decode_codec[16];
    char video_encode_params[100];
    char video_decode_params[100];
    int32_t video_codec_rate;

    int32_t dtmf_payload;
    VideoWindow remote_window;
    VideoWindow local_window;

    int32_t audio_remote_bandwidth;
    int32_t video_remote_bandwidth;
    int32_t audio_local_bandwidth;
    int32_t video_local_bandwidth;
    int32_t audio_send_recv;
    int32_t video_send_recv;

    // These hold the SRTP keys, so never log them. Empty means no SRTP.
    char audio_srtp_encode[100];
    char audio_srtp_decode[100];
    char video_srtp_encode[100];
    char video_srtp_decode[100];

    void Terminate()
    {
        TerminateFields(local_ip, audio_remote_ip, video_remote_ip);
        TerminateFields(audio_encode_codec, audio_decode_codec, audio_encode_params, audio_decode_params);
        TerminateFields(video_encode_codec, video_decode_codec, video_encode_params, video_decode_params);
        TerminateFields(audio_srtp_encode, audio_srtp_decode, video_srtp_encode, video_srtp_decode);
    }
};
static_assert(sizeof(VOICE_PARAM) == 1124);
static_assert(offsetof(VOICE_PARAM, audio_remote_ip) == 64);
static_assert(offsetof(VOICE_PARAM, audio_encode_payload) == 176);
static_assert(offsetof(VOICE_PARAM, video_encode_payload) == 420);
static_assert(offsetof(VOICE_PARAM, dtmf_payload) == 664);
static_assert(offsetof(VOICE_PARAM, audio_send_recv) == 716);
static_assert(offsetof(VOICE_PARAM, audio_srtp_encode) == 724);
