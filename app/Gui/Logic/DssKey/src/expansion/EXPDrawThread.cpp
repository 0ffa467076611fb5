#include "EXPDrawThread.h"

#include "../KeyLog.h"

#include <expport/ExpPort.h>
#include <factorytest/TestMode.h>
#include <keypanel/EXPHelper.h>
#include <protocol/ExpansionMessages.h>

#include <algorithm>

namespace
{

constexpr int IDLE_WAIT_WITH_MODULES_MS = 100;
constexpr int IDLE_WAIT_MS = 1000;

constexpr int BYTE_MASK = 0xFF;
constexpr int LOW_FIELD_MASK = (1 << ExpDrawText::HIGH_FIELD_SHIFT) - 1;

constexpr int PAGE_ICON_COLUMN = 1;

int Port()
{
    return GetEXPHelperInstance()->GetEXPHandle();
}

bool IsAttached(int nModule)
{
    return GetEXPHelperInstance()->IsModraOnLine(nModule);
}

ExpPlace MakePlace(int nModule, int nPage, int nPosition)
{
    return {nModule, nPage, nPosition >> EXP_ROW_SHIFT & BYTE_MASK, nPosition & BYTE_MASK};
}

uint32_t MapGradMode(int nGrade)
{
    constexpr uint32_t FLAGS[] = {0, EXP_TEXT_GRADE_1, EXP_TEXT_GRADE_2, EXP_TEXT_GRADE_3};
    return FLAGS[nGrade];
}

uint32_t MapDisplayPosition(int nPosition)
{
    return nPosition != 0 ? EXP_TEXT_SECOND_POSITION : 0;
}

void DrawLamp(const ExpDrawValue& lamp, const msgObject& msg)
{
    if (!IsAttached(lamp.nModule))
        return;

    const ExpPlace place = MakePlace(lamp.nModule, 0, lamp.nValue);
    KEY_DEBUG("EXT_LED_CTRL: index:%d, row:%d, col:%d\n", place.nModule, place.nRow, place.nColumn);
    exp_set_lamp(Port(), place, msg.SignedLParam());
}

void DrawText(const ExpDrawText& header, const msgObject& msg)
{
    // The sender states a size, but only what arrived can be drawn.
    const int nSize = std::min(msg.SignedLParam(), msg.GetExtraSize());
    if (TestMode_IsTestRunning() || !IsAttached(header.uModule) || nSize < static_cast<int>(sizeof header))
        return;

    const std::string_view text(static_cast<const char*>(msg.GetExtraData()) + sizeof header, nSize - sizeof header);
    const int nKey = (header.uPlace & LOW_FIELD_MASK) >> 1;
    const ExpPlace place{header.uModule, header.uPlace >> ExpDrawText::HIGH_FIELD_SHIFT, nKey / EXP_COLUMN_COUNT,
                         nKey % EXP_COLUMN_COUNT};
    const uint32_t uFlags =
        MapGradMode(header.uStyle >> ExpDrawText::HIGH_FIELD_SHIFT) | MapDisplayPosition(header.uPlace & 1);
    KEY_DEBUG("[DSSKEY] %d, %d, %d, %d, 0x%x, %.*s\n", place.nModule, place.nPage, place.nRow, place.nColumn, uFlags,
              static_cast<int>(text.size()), text.data());

    exp_draw_text(Port(), place, uFlags, header.uStyle & LOW_FIELD_MASK, text);
    exp_draw_icon(Port(), {place.nModule, place.nPage, EXP_PAGE_ICON_ROW, PAGE_ICON_COLUMN},
                  GetExpPageIcon(place.nPage));
}

void SetContrast(const ExpDrawValue& contrast, const msgObject&)
{
    KEY_INFO("set contrast!! [%d]\n", contrast.nValue);
    exp_set_contrast(Port(), contrast.nModule, contrast.nValue);
}

void SetBacklight(const ExpDrawValue& light, const msgObject&)
{
    exp_set_backlight(Port(), light.nModule, light.nValue);
}

void SwitchPage(const ExpDrawIcon& page, const msgObject&)
{
    if (!IsAttached(page.nModule))
        return;

    const DSSKEY_MODULE_TYPE eType = GetEXPHelperInstance()->GetCurrentEXPType();
    KEY_INFO("On EXT_SCREEN_SWITCH:eType:%d, iEXPIndex:%d, iPage:%d, iRow:%d, iIcon:%d\n", eType, page.nModule,
             page.nPage, page.nPosition, page.nIcon);
    if (eType == DMT_EXP40)
    {
        exp_set_page(Port(), page.nModule, page.nPage);
        exp_draw_icon(Port(), {page.nModule, page.nPage, page.nPosition, PAGE_ICON_COLUMN}, page.nIcon);
    }
    else if (eType == DMT_EXP39)
    {
        exp_set_page_of_older_model(Port(), page.nModule, page.nPage);
    }
}

void DrawStateIcon(const ExpDrawIcon& icon, const msgObject&)
{
    if (TestMode_IsTestRunning() || !IsAttached(icon.nModule))
        return;

    KEY_DEBUG("[DSSKEY] EXT_STATE_ICON iPage=[%d] iEXPIndex=[%d] eIconType=[%d]\n", icon.nPage, icon.nModule,
              icon.nIcon);
    exp_draw_icon(Port(), MakePlace(icon.nModule, icon.nPage, icon.nPosition), icon.nIcon);
}

template <class Record>
bool Run(void (*pfnCommand)(const Record&, const msgObject&), const msgObject& msg)
{
    const std::optional<Record> record = msg.ExtraRecord<Record>();
    if (record)
        pfnCommand(*record, msg);
    return record.has_value();
}

} // namespace

CEXPDrawThread::CEXPDrawThread() : chThreadLocal(EXP_DRAW_THREAD_NAME) {}

CEXPDrawThread::~CEXPDrawThread()
{
    uCSystemShareHelpergetGlobalObject().ShutdownLocalThread(this);
}

int CEXPDrawThread::TryThreadMessage(msgObject& msg)
{
    switch (msg.message)
    {
    case TM_IDLE:
        return OnIdle(msg);
    case EXP_MSG_DRAW:
        return OnEXPMsgCtrl(msg);
    default:
        return chThreadLocal::TryThreadMessage(msg);
    }
}

bool CEXPDrawThread::OnIdle(msgObject& msg)
{
    msg.ReplyMessage(GetEXPHelperInstance()->GetEXPModuleNum() > 0 ? IDLE_WAIT_WITH_MODULES_MS : IDLE_WAIT_MS);
    return true;
}

bool CEXPDrawThread::OnEXPMsgCtrl(const msgObject& msg)
{
    switch (msg.wParam)
    {
    case EXP_DRAW_LAMP:
        return Run(DrawLamp, msg);
    case EXP_DRAW_TEXT:
        return Run(DrawText, msg);
    case EXP_DRAW_CONTRAST:
        return Run(SetContrast, msg);
    case EXP_DRAW_PAGE:
        return Run(SwitchPage, msg);
    case EXP_DRAW_BACKLIGHT:
        return Run(SetBacklight, msg);
    case EXP_DRAW_STATE_ICON:
        return Run(DrawStateIcon, msg);
    default:
        return true;
    }
}
