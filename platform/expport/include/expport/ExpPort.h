#pragma once

// The driver of the expansion port, on which key modules or a wireless-headset adapter hang in a chain.
//
// Where the device file is a named pipe instead of the driver's node, <expport/ExpSimulator.h> answers in its place.
// Requests give 0, or a negative number on failure. Any thread may make them.

#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr char EXP_DEVICE_FILE[] = "/dev/exp0";
/// The result when the port is not open, or the driver has no answer.
inline constexpr int EXP_FAILED = -14;

/// What the driver calls the things that can be plugged in.
enum EXP_DRIVER_CODE : int
{
    EXP_CODE_UNLIT_MODULE = 0,
    EXP_CODE_OLDER_DISPLAY_MODULE = 1,
    EXP_CODE_HEADSET_ADAPTER = 2,
    EXP_CODE_DISPLAY_MODULE = 5,
};

enum EXP_EVENT_TYPE : uint16_t
{
    EXP_EVENT_PLUG_OUT = 0,
    EXP_EVENT_PLUG_IN = 1,
    EXP_EVENT_KEY_DOWN = 2,
    EXP_EVENT_KEY_UP = 3,
    EXP_EVENT_READY = 4, ///< A module that was plugged in now takes requests.
    EXP_EVENT_HEADSET_BUTTON = 5,
};

/// What a read of the port delivers.
struct ExpEvent
{
    uint8_t unusedHead[8];
    uint16_t uModule;
    uint16_t uEvent;
    uint16_t uRow;
    uint16_t uColumn;
    uint8_t unusedTail[4];
};
static_assert(sizeof(ExpEvent) == 20 && offsetof(ExpEvent, uModule) == 8 && offsetof(ExpEvent, uColumn) == 14);

enum EXP_REQUEST : uint32_t
{
    EXP_REQ_PAGE_OF_OLDER_MODEL = 46, ///< The only one whose argument is a number instead of a block.
    EXP_REQ_INIT_MODULE = 0x40045A12,
    EXP_REQ_LAMP = 0x40045A16,
    EXP_REQ_TEXT = 0x40045A18,
    EXP_REQ_ICON = 0x40045A20,
    EXP_REQ_BACKLIGHT = 0x40045A22,
    EXP_REQ_CONTRAST = 0x40045A24,
    EXP_REQ_PAGE = 0x40045A26,
    EXP_REQ_QUERY_COUNT = 0x40045A31,
    EXP_REQ_QUERY_TYPE = 0x40045A32,
    EXP_REQ_HEADSET = 0x40045A33,
};

/// The argument of a request.
struct ExpCommandBlock
{
    uint16_t uModule;
    uint16_t uUnused;
    uint32_t uFlags;
    uint16_t uPage;
    uint16_t uRow;
    uint16_t uColumn;
    uint16_t uTextLength;
    int32_t nValue; ///< also the answer of a query
    uint8_t unused[12];
    uint32_t uTextAddress; ///< Filled in for the real driver only, whose processes have 32-bit addresses.
};
static_assert(sizeof(ExpCommandBlock) == 36 && offsetof(ExpCommandBlock, uPage) == 8 &&
              offsetof(ExpCommandBlock, nValue) == 16 && offsetof(ExpCommandBlock, uTextAddress) == 32);

inline constexpr size_t EXP_MAX_TEXT_LENGTH = 46;
inline constexpr uint32_t EXP_TEXT_GRADE_1 = 0x100;
inline constexpr uint32_t EXP_TEXT_GRADE_2 = 0x200;
inline constexpr uint32_t EXP_TEXT_GRADE_3 = 0x400;
inline constexpr uint32_t EXP_TEXT_SECOND_POSITION = 0x1000;

/// A key's place on a module.
struct ExpPlace
{
    int nModule = 0;
    int nPage = 0;
    int nRow = 0;
    int nColumn = 0;
};

/// A descriptor that is readable while an event waits, or -1.
int exp_open();
void exp_close(int nHandle);
/// Fails, without waiting, unless a whole event is there.
int exp_read_event(int nHandle, ExpEvent* pEvent);

/// These leave 0 when they fail.
int exp_query_num(int nHandle, int* pCount);
int exp_query_type(int nHandle, int nModule, int* pDriverCode);

int exp_init_module(int nHandle, int nModule);
int exp_set_page(int nHandle, int nModule, int nPage);
int exp_set_page_of_older_model(int nHandle, int nModule, int nPage);
int exp_set_contrast(int nHandle, int nModule, int nValue);
int exp_set_backlight(int nHandle, int nModule, int nValue);
int exp_set_lamp(int nHandle, const ExpPlace& place, int nState);
int exp_draw_icon(int nHandle, const ExpPlace& place, int nIcon);
/// The text is cut to EXP_MAX_TEXT_LENGTH bytes.
int exp_draw_text(int nHandle, const ExpPlace& place, uint32_t uFlags, int nAttribute, std::string_view text);
int exp_ehs_control(int nHandle, int nModule, int nCommand);
