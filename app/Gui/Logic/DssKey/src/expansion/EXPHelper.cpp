#include <keypanel/EXPHelper.h>

#include "../KeyLog.h"
#include "EXPDrawThread.h"
#include "EXPScanThread.h"

#include <dimmer/Backlight.h>
#include <factorytest/TestMode.h>
#include <keypanel/DssKeyManager.h>
#include <keypanelview/DssKeyUI.h>
#include <kva/Messaging.h>
#include <prefs/SettingApi.h>
#include <protocol/ExpansionMessages.h>
#include <protocol/SipRequests.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>

#include <algorithm>

namespace
{

constexpr int CONTRAST_PER_LEVEL = 10;

void PostDrawValue(EXP_DRAW_COMMAND eCommand, int nModule, int nValue)
{
    const ExpDrawValue arguments{nModule, nValue};
    msgPostMsgToThreadEx(msgGetThreadByName(EXP_DRAW_THREAD_NAME), EXP_MSG_DRAW, eCommand, 0, sizeof arguments,
                         &arguments);
}

/// 0 when the driver does not answer.
int QueryModuleCount(int nHandle)
{
    int nCount = 0;
    exp_query_num(nHandle, &nCount);
    return std::clamp(nCount, 0, DSSKEYINFO::MAX_EXP_MODULES);
}

void TellSipStack(int nModuleCount)
{
    msgPostMsgToThread(msgGetThreadByName(SIP_SERVER_THREAD_NAME), SIP_REQ_EXP_COUNT, nModuleCount, 0);
}

} // namespace

CEXPHelper* GetEXPHelperInstance()
{
    static auto* const s_pHelper = new CEXPHelper;
    return s_pHelper;
}

CEXPHelper::CEXPHelper() = default;

CEXPHelper::~CEXPHelper() = default;

void CEXPHelper::InitEXP()
{
    if (m_pDrawThread != nullptr)
        return;

    m_pDrawThread = std::make_unique<CEXPDrawThread>();
    uCSystemShareHelpergetGlobalObject().LaunchLocalThread(*m_pDrawThread);

    m_iEXPHandle = exp_open();
    KEY_INFO("[DSSKEY] open /dev/exp0 [%d]\n", GetEXPHandle());
    if (m_iEXPHandle < 0)
    {
        KEY_WARN("[DSSKEY] open /dev/exp0 err\n");
        return;
    }

    KEY_INFO("[DSSKEY][InitEXP]\n");
    CountModules();
    TellSipStack(m_iEXPModuleNum);
    if (m_iEXPModuleNum > 0)
        ReportModules();

    // Only now, so that the count above cannot overwrite what an event has changed. Events wait in the port.
    m_pScanThread =
        std::make_unique<CEXPScanThread>(m_iEXPHandle, [this](const ExpEvent& event) { EXPKeyScan(event); });
    uCSystemShareHelpergetGlobalObject().LaunchLocalThread(*m_pScanThread);
}

void CEXPHelper::FinalEXP()
{
    timerKillThreadTimer(timerIdOf(m_iInsertDelay));
    m_pScanThread.reset();
    m_pDrawThread.reset();
    exp_close(m_iEXPHandle.exchange(-1));
    m_iEXPModuleNum = 0;
    m_eCurrentEXPType = DMT_NONE;
}

void CEXPHelper::CountModules()
{
    int nCount = QueryModuleCount(m_iEXPHandle);
    DSSKEY_MODULE_TYPE eChainType = DMT_NONE;
    for (int nIndex = 0; nIndex < nCount; ++nIndex)
    {
        exp_init_module(m_iEXPHandle, nIndex);
        exp_set_page(m_iEXPHandle, nIndex, 0);
        const DSSKEY_MODULE_TYPE eType = GetEXPTypeFromDriver(nIndex);
        if (eType == DMT_EHS)
        {
            msgPostMsgToThread(msgGetThreadByName(GUI_THREAD_NAME), EHS_MSG_ADAPTER_IN, nIndex, 0);
            break;
        }

        // The chain ends before the first module of another model.
        if (nIndex == 0)
            eChainType = eType;
        else if (eType != eChainType)
            nCount = nIndex;
    }
    m_eCurrentEXPType = eChainType;
    m_iEXPModuleNum = nCount;
}

void CEXPHelper::ReportModules() const
{
    msgBroadpostThreadMsg(BROAD_MSG_EXP_MODULES, GetCurrentEXPType(), GetEXPModuleNum());
}

bool CEXPHelper::IsModraOnLine(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_iEXPModuleNum;
}

void CEXPHelper::OnExpInsert(int nIndex, DSSKEY_MODULE_TYPE eType)
{
    if (!DSSKEYINFO::IsEXPModule(eType) || nIndex < 0 || nIndex >= DSSKEYINFO::MAX_EXP_MODULES)
        return;

    KEY_INFO("[DSSKEY][OnExpInsert] EXP[%d] INSERT!\n", nIndex);
    if (IsModraOnLine(nIndex))
    {
        KEY_INFO("TalkLogic: Modra[%d] is inserted!\n", nIndex);
        return;
    }

    int nLight = 0;
    backlight_GetExpLightValueByLevel(nLight, Setting_GetCurrentBacklightLevel());
    PostDrawValue(EXP_DRAW_CONTRAST, nIndex, Setting_GetCurrentContrastLevel() * CONTRAST_PER_LEVEL);
    PostDrawValue(EXP_DRAW_BACKLIGHT, nIndex, nLight);

    // The modules of a chain come up one after another, and are all refreshed once the last has.
    m_iEXPModuleNum = nIndex + 1;
    timerSetThreadTimer(timerIdOf(m_iInsertDelay), m_iInsertDelay);
}

bool CEXPHelper::OnTimer(uintptr_t uTimerId)
{
    if (uTimerId != timerIdOf(m_iInsertDelay))
        return false;
    timerKillThreadTimer(uTimerId);

    // The factory test draws on the modules itself.
    const bool bFactoryTest = TestMode_IsTestRunning();
    for (int nIndex = 0; nIndex < m_iEXPModuleNum; ++nIndex)
    {
        exp_init_module(m_iEXPHandle, nIndex);
        if (!bFactoryTest)
            exp_set_page(m_iEXPHandle, nIndex, 0);
        GetDsskeyManagerInstance()->RefeshDssKeyCache(m_eCurrentEXPType, nIndex);
    }
    if (bFactoryTest)
        KEY_INFO("In TestMode skip dsskeyUI_RefreshEXP\n");
    else
        dsskeyUI_RefreshEXP();

    KEY_INFO("m_iEXPModuleNum [%d][%d]\n", GetCurrentEXPType(), GetEXPModuleNum());
    TellSipStack(m_iEXPModuleNum);
    ReportModules();
    return true;
}

void CEXPHelper::OnExpRemove(DSSKEY_MODULE_TYPE eType)
{
    if (!DSSKEYINFO::IsEXPModule(eType))
        return;

    m_iEXPModuleNum = QueryModuleCount(m_iEXPHandle);
    KEY_INFO("[DSSKEY][OnExpRemove][%d] REMOVE,exp num = %d\n", GetEXPModuleNum(), GetEXPModuleNum());
    TellSipStack(m_iEXPModuleNum);
    ReportModules();
}

void CEXPHelper::On_EXPKeyPress(DSSKEYINFO keyInfo)
{
    KEY_INFO("[DSSKEY] EXP[%d] Press!\n", keyInfo.ExpIndex());
    if (CDssKeyModule* pModule = GetDsskeyManagerInstance()->GetExpansionModule(keyInfo.ExpIndex()))
        pModule->BeginLongPress(keyInfo);
}

void CEXPHelper::On_EXPKeyRelease(DSSKEYINFO keyInfo)
{
    CDssKeyModule* pModule = GetDsskeyManagerInstance()->GetExpansionModule(keyInfo.ExpIndex());
    if (pModule != nullptr && IsModraOnLine(keyInfo.ExpIndex()) && pModule->EndLongPress())
        pModule->OnKeyPress(keyInfo.KeyIndex());
}
