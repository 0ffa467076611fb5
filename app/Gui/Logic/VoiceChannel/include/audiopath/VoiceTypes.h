#pragma once

/// The way that sound goes.
enum CHANNEL_MODE : int
{
    CHANNEL_AUTO = 0, ///< A request only: CHANNEL_TALK while a call exists, else CHANNEL_IDLE.
    CHANNEL_IDLE = 1,
    CHANNEL_RING = 2,
    CHANNEL_NONE = 3, ///< A request that changes nothing.
    CHANNEL_HANDSET = 4,
    CHANNEL_HANDFREE = 5,
    CHANNEL_HEADSET = 6,
    CHANNEL_GROUP = 7,       ///< Group listening: the speaker together with the handset or headset.
    CHANNEL_TALK = 8,        ///< A request only: whichever device the user has chosen.
    CHANNEL_TWO_HEADSET = 9, ///< Training: a second person listens on the handset port.
    CHANNEL_HANDFREE_MUTED = 10,
    CHANNEL_HANDFREE_ALT = 11,
};

enum TONE_TYPE : int
{
    TONE_ANY = -1, ///< For stopping: whichever tone plays.
    TONE_DIAL = 0,
    TONE_RINGBACK = 1,
    TONE_AUTO_ANSWER = 2, ///< Intercom calls too.
    TONE_BUSY = 3,
    TONE_CALL_WAITING_1 = 4,
    TONE_CALL_WAITING_2 = 5,
    TONE_CALL_WAITING_3 = 6,
    TONE_CALL_WAITING_4 = 7,
    TONE_CALL_COMPLETION = 8,
    TONE_VOICE_MAIL = 9,
    TONE_TEXT_MESSAGE = 10,
    TONE_TRANSFER_FAILED = 11, ///< A failed park too.
    TONE_HOLD_REMINDER = 12,   ///< A park notice too.
    TONE_PARTITION_DIAL = 13,
    TONE_RINGBACK_ALT = 14,
    TONE_CALL_WAITING_ALERT_INFO = 15,

    TONE_BEEP = TONE_CALL_WAITING_1,
    TONE_PAGING = TONE_CALL_WAITING_2,
};

/// The duration of a tone that plays until it is stopped.
constexpr int TONE_UNTIL_STOPPED = 0;
/// The flag that the voice service expects with every tone.
constexpr int TONE_FLAG_PLAY = 1;

/// The phone stores one volume for each of these.
enum VOLUME_TYPE : int
{
    VOLUME_BY_CHANNEL = 0, ///< A request only: the kind that is heard right now.
    VOLUME_RING = 1,
    VOLUME_COLOR_RINGBACK = 2,
    VOLUME_TALK_HANDFREE = 3,
    VOLUME_TALK_HANDSET = 4,
    VOLUME_TALK_HEADSET = 5,
    VOLUME_TONE_HANDFREE = 6,
    VOLUME_TONE_HANDSET = 7,
    VOLUME_TONE_HEADSET = 8,
    VOLUME_GROUP = 9,
};

constexpr int MIN_VOLUME = 0;
constexpr int MAX_VOLUME = 15;

/// Who hears a digit that is sent in the media stream.
enum DTMF_DIR : int
{
    DTMF_DIR_LOCAL = 1,
    DTMF_DIR_REMOTE = 2,
    DTMF_DIR_BOTH = 3,
};

/// The kinds of mute of the video models. This phone has none of them.
enum MUTE_TYPE : int
{
};
