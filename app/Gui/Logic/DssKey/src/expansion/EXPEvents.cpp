// What the scan thread makes of the port's events.

#include <keypanel/EXPHelper.h>

#include "../KeyLog.h"

#include <audiopath/Voice.h>
#include <expport/ExpPort.h>
#include <factorytest/TestMode.h>
#include <kva/Messaging.h>
#include <protocol/ExpansionMessages.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>

#include <algorithm>

namespace
{

/// Ten rows of keys and one of page buttons.
constexpr int ROW_COUNT = 11;
/// Buttons outside the rows, which the driver reports as columns of row 0.
constexpr int EXTRA_BUTTONS[] = {48, 49, 63};
constexpr int UNKNOWN_KEY = -1;

void PostToGui(unsigned uMessage, int nWParam, int nLParam = 0)
{
    msgPostMsgToThread(msgGetThreadByName(GUI_THREAD_NAME), uMessage, static_cast<uintptr_t>(nWParam), nLParam);
}

} // namespace

DSSKEY_MODULE_TYPE CEXPHelper::Translate(int nDriverCode)
{
    switch (nDriverCode)
    {
    case EXP_CODE_UNLIT_MODULE:
        return DMT_EXP38;
    case EXP_CODE_OLDER_DISPLAY_MODULE:
        return DMT_EXP39;
    case EXP_CODE_DISPLAY_MODULE:
        return DMT_EXP40;
    case EXP_CODE_HEADSET_ADAPTER:
        return DMT_EHS;
    default:
        return DMT_NONE;
    }
}

int CEXPHelper::MapEXPKeyCode(DSSKEY_MODULE_TYPE eType, int nModuleIndex, int nPosition)
{
    if (!DSSKEYINFO::IsEXPModule(eType) || nPosition < 0)
        return UNKNOWN_KEY;
    if (std::find(std::begin(EXTRA_BUTTONS), std::end(EXTRA_BUTTONS), nPosition) != std::end(EXTRA_BUTTONS))
        return DSSKEYINFO(eType, nPosition, nModuleIndex);

    const int nRow = nPosition >> EXP_ROW_SHIFT;
    const int nColumn = nPosition - (nRow << EXP_ROW_SHIFT);
    if (nRow >= ROW_COUNT || nColumn >= EXP_COLUMN_COUNT)
        return UNKNOWN_KEY;
    return DSSKEYINFO(eType, nRow * EXP_COLUMN_COUNT + nColumn, nModuleIndex);
}

DSSKEY_MODULE_TYPE CEXPHelper::GetEXPTypeFromDriver(int nIndex) const
{
    int nCode = 0;
    exp_query_type(m_iEXPHandle, nIndex, &nCode);
    const DSSKEY_MODULE_TYPE eType = Translate(nCode);
    KEY_INFO("GetEXPTypeFromDriver: TYPE [%d]->%d\n", nCode, eType);
    return eType;
}

void CEXPHelper::EXPKeyScan(const ExpEvent& event)
{
    switch (event.uEvent)
    {
    case EXP_EVENT_PLUG_OUT:
        return OnPlugOut(event.uModule);
    case EXP_EVENT_PLUG_IN:
        KEY_INFO("[EXPHelper]exp %d plug in...\n", event.uModule);
        return;
    case EXP_EVENT_KEY_DOWN:
    case EXP_EVENT_KEY_UP:
        return OnKeyEvent(event);
    case EXP_EVENT_READY:
        return OnModuleReady(event.uModule);
    case EXP_EVENT_HEADSET_BUTTON:
        return voice_EHSOnKeyPressed();
    default:
        return;
    }
}

void CEXPHelper::OnPlugOut(int nIndex)
{
    KEY_INFO("[EXPHelper]exp %d plug out...\n", nIndex);
    if (nIndex == voice_GetEHSIndex())
    {
        PostToGui(EHS_MSG_ADAPTER_OUT, nIndex);
        return;
    }

    // The first module takes the whole chain with it, and the next may be of any model.
    const DSSKEY_MODULE_TYPE eType = nIndex == 0 ? m_eCurrentEXPType.exchange(DMT_NONE) : GetCurrentEXPType();
    if (IsModraOnLine(nIndex))
        PostToGui(EXP_MSG_MODULE_OUT, nIndex, eType);
}

void CEXPHelper::OnKeyEvent(const ExpEvent& event) const
{
    KEY_INFO("[EXPHelper]exp %d key press...[%d]\n", event.uModule, GetEXPModuleNum());
    if (!IsModraOnLine(event.uModule))
        return;

    const bool bUp = event.uEvent == EXP_EVENT_KEY_UP;
    const int nPosition = (event.uRow << EXP_ROW_SHIFT) + event.uColumn;
    KEY_INFO("[DSSKEY] [eType:%d][hop:%d][row:%d][col:%d][index:%d] [%s]\n", GetCurrentEXPType(), event.uModule,
             event.uRow, event.uColumn, nPosition, bUp ? "UP" : "Down");
    PostToGui(PHONE_MSG_EXP_KEY, MapEXPKeyCode(m_eCurrentEXPType, event.uModule, nPosition), bUp);
}

void CEXPHelper::OnModuleReady(int nIndex)
{
    KEY_INFO("[EXPHelper]exp %d ready...\n", nIndex);
    exp_init_module(m_iEXPHandle, nIndex);
    if (!TestMode_IsTestRunning())
        exp_set_page(m_iEXPHandle, nIndex, 0);

    const DSSKEY_MODULE_TYPE eType = GetEXPTypeFromDriver(nIndex);
    if (eType == DMT_EHS)
    {
        PostToGui(EHS_MSG_ADAPTER_IN, nIndex);
        return;
    }

    if (m_eCurrentEXPType == DMT_NONE)
        m_eCurrentEXPType = eType;
    if (nIndex != 0 && eType != m_eCurrentEXPType)
        KEY_WARN("Current EXPType:%d, New EXPType:%d\n", GetCurrentEXPType(), eType);
    else
        PostToGui(EXP_MSG_MODULE_IN, nIndex, eType);
}
