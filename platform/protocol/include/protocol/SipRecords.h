#pragma once

// The records that come with the events of SipEvents.h.

#include <protocol/WireRecord.h>

#include <cstdint>

/// One party of a call.
struct sipua_user_info_t
{
    char display_name[100];
    char user_name[100];
    char server_name[100];

    void Terminate() { TerminateFields(display_name, user_name, server_name); }
};
static_assert(sizeof(sipua_user_info_t) == 300);
static_assert(offsetof(sipua_user_info_t, user_name) == 100 && offsetof(sipua_user_info_t, server_name) == 200);

/// The caller of an incoming call, with what its INVITE asked for. A sender may stop after `user`: read it with
/// `sizeof(sipua_user_info_t)` as the least size.
struct sipua_ext_user_info_t
{
    sipua_user_info_t user;
    char answer_mode[100]; ///< "0" marks an intercom call.
    char ring_name[40];    ///< The ring that Alert-Info names.
    char ring_source[60];  ///< "Alert-Info" when `urls` begins with a ring URL.
    uint8_t reserved1;
    uint8_t skip_always_forward; ///< 1: the phone's own always-forward does not apply.
    uint8_t has_picture;         ///< 1: `urls` holds a picture URL.
    uint8_t reserved2[97];
    char alert_info_extra[40]; ///< May fill the field, without a terminator.
    char urls[260];            ///< The ring URL and the picture URL, where present, each with its terminator.
    char forwarded_by_name[100];
    char forwarded_by_number[100];

    void Terminate()
    {
        user.Terminate();
        TerminateFields(answer_mode, ring_name, ring_source, urls, forwarded_by_name, forwarded_by_number);
    }
};
static_assert(sizeof(sipua_ext_user_info_t) == 1100);
static_assert(offsetof(sipua_ext_user_info_t, answer_mode) == 300);
static_assert(offsetof(sipua_ext_user_info_t, ring_name) == 400);
static_assert(offsetof(sipua_ext_user_info_t, ring_source) == 440);
static_assert(offsetof(sipua_ext_user_info_t, skip_always_forward) == 501);
static_assert(offsetof(sipua_ext_user_info_t, alert_info_extra) == 600);
static_assert(offsetof(sipua_ext_user_info_t, urls) == 640);
static_assert(offsetof(sipua_ext_user_info_t, forwarded_by_name) == 900);

/// Comes with PHONE_MSG_NEW_VOICE_MESSAGE.
struct VoiceMailCounts
{
    int32_t unread; ///< The phone takes this count from lParam instead.
    int32_t read;
};
static_assert(sizeof(VoiceMailCounts) == 8);

/// Goes with SIP_REQ_INFO to steer a door phone's camera.
struct SipInfoContent
{
    char content_type[64];
    char body[448];

    void Terminate() { TerminateFields(content_type, body); }
};
static_assert(sizeof(SipInfoContent) == 512);
