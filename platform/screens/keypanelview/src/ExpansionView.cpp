#include "ExpansionView.h"

#include <keypanel/DssKeyApi.h>
#include <keypanel/EXPHelper.h>
#include <kva/Messaging.h>
#include <lamps/LedLamp.h>
#include <protocol/ExpansionMessages.h>

#include <algorithm>

namespace
{

void PostDrawCommand(EXP_DRAW_COMMAND eCommand, int nSize, const void* pData)
{
    msgPostMsgToThreadEx(msgGetThreadByName(EXP_DRAW_THREAD_NAME), EXP_MSG_DRAW, eCommand,
                         eCommand == EXP_DRAW_TEXT ? nSize : 0, nSize, pData);
}

/// The modules take the light codes of the keys.
ledlamp::LIGHT_Type ToLightCode(const LampState& lamp)
{
    if (!lamp)
        return ledlamp::LIGHT_OFF;

    const DssKeyLamp* pLook = std::find(std::begin(DSSKEY_LAMPS), std::end(DSSKEY_LAMPS), *lamp);
    return static_cast<ledlamp::LIGHT_Type>(DL_GREEN + (pLook - DSSKEY_LAMPS));
}

} // namespace

void CExpansionView::Redraw(bool bPageTips)
{
    for (int nKeyIndex = 0; nKeyIndex < DSSKEYINFO::KEYS_PER_EXP_MODULE; ++nKeyIndex)
        SetLabel(nKeyIndex, m_faces[nKeyIndex].GetLabel());
    for (int nButton = 0; nButton < KEYS_PER_PAGE; ++nButton)
        SetLamp(nButton, m_faces[m_nPage * KEYS_PER_PAGE + nButton].lamp);

    for (int nPage = 0; nPage < PAGE_COUNT; ++nPage)
    {
        if (nPage == m_nPage)
            SetLamp(KEYS_PER_PAGE + nPage, DssKeyLamp{DSS_COLOR_GREEN, DSS_FLUSH_STEADY});
        else
            SetLamp(KEYS_PER_PAGE + nPage, bPageTips ? FindFlashingLamp(nPage) : std::nullopt);
    }
}

LampState CExpansionView::FindFlashingLamp(int nPage) const
{
    for (int nButton = 0; nButton < KEYS_PER_PAGE; ++nButton)
    {
        const LampState& lamp = m_faces[nPage * KEYS_PER_PAGE + nButton].lamp;
        if (lamp && lamp->eFlush != DSS_FLUSH_STEADY)
            return lamp;
    }
    return std::nullopt;
}

void CExpansionView::SetLabel(int nKeyIndex, const std::string& strLabel)
{
    if (std::exchange(m_labels[nKeyIndex], strLabel) == strLabel)
        return;

    ExpDrawText header{};
    header.uModule = static_cast<uint8_t>(m_nModule);
    header.uPlace = static_cast<uint8_t>(nKeyIndex / KEYS_PER_PAGE << ExpDrawText::HIGH_FIELD_SHIFT |
                                         nKeyIndex % KEYS_PER_PAGE << 1);
    const std::string strBytes = std::string(reinterpret_cast<const char*>(&header), sizeof header) + strLabel;
    PostDrawCommand(EXP_DRAW_TEXT, static_cast<int>(strBytes.size()), strBytes.data());
}

void CExpansionView::SetLamp(int nButton, const LampState& lamp)
{
    if (std::exchange(m_lamps[nButton], lamp) == lamp)
        return;

    const int nPosition = nButton / EXP_COLUMN_COUNT << EXP_ROW_SHIFT | nButton % EXP_COLUMN_COUNT;
    ledlamp::ledlamp_EXPLedContrl(m_nModule, nPosition, ToLightCode(lamp));
}

void CExpansionView::ShowPage(int nPage)
{
    m_nPage = nPage;
    const ExpDrawIcon page{m_nModule, nPage, EXP_PAGE_ICON_ROW, GetExpPageIcon(nPage)};
    PostDrawCommand(EXP_DRAW_PAGE, sizeof page, &page);
}

void CExpansionView::OnButton(int nButton, bool bDown)
{
    if (nButton >= KEYS_PER_PAGE)
    {
        if (bDown && nButton < KEYS_PER_PAGE + PAGE_COUNT)
            ShowPage(nButton - KEYS_PER_PAGE);
        return;
    }

    const DSSKEYINFO keyInfo(dsskey_GetEXPType(), m_nPage * KEYS_PER_PAGE + nButton, m_nModule);
    if (bDown)
        dsskey_OnEXPKeyPress(keyInfo);
    else
        dsskey_OnEXPKeyRelease(keyInfo);
}
