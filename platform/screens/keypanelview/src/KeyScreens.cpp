#include "KeyScreens.h"

#include <keypanel/DssKeyApi.h>
#include <kva/Thread.h>
#include <mainframe/MainWnd.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <windowmgr/UIManager.h>

namespace
{

bool IsLineButton(int iKey)
{
    return iKey >= PHONE_KEY_LINE1 && iKey < PHONE_KEY_LINE1 + PHONE_LINE_KEY_COUNT;
}

} // namespace

CKeyScreens& CKeyScreens::Instance()
{
    static auto* const s_pInstance = new CKeyScreens;
    return *s_pInstance;
}

void CKeyScreens::Open()
{
    CMainWnd* pMainWnd = UIManager_GetMainWnd();
    if (pMainWnd == nullptr || m_pLineKeys != nullptr)
        return;

    m_pLineKeys = std::make_unique<CLineKeyView>(*pMainWnd, GetFaces(NO_EXP_INDEX));
    pMainWnd->AddKeyHandler([this](int iKey, bool bPressed) { return OnKey(iKey, bPressed); });
    // Later than the key library's own handler, so the keys have been reloaded when this runs.
    m_configChanges = CMsgSubscription(BROAD_MSG_CONFIG_CHANGE, [this](msgObject& msg) { OnConfigChange(msg); });

    ReadPanel(DMT_LINEKEY, NO_EXP_INDEX, true);
    ReloadExpansion();
}

void CKeyScreens::ReloadExpansion()
{
    m_vecModules.clear();
    // A headset adapter alone on the port is counted too.
    const int nModuleCount = DSSKEYINFO::IsEXPModule(dsskey_GetEXPType()) ? dsskey_GetEXPNum() : 0;
    for (int nModule = 0; nModule < nModuleCount; ++nModule)
    {
        ReadPanel(dsskey_GetEXPType(), nModule, true);
        m_vecModules.emplace_back(nModule, GetFaces(nModule));
    }
    RedrawSoon();
}

/// Without bAllKeys it only blanks the positions that have lost their key, which nobody announces.
void CKeyScreens::ReadPanel(DSSKEY_MODULE_TYPE eType, int nExpIndex, bool bAllKeys)
{
    for (int nKeyIndex = 0; nKeyIndex < DSSKEYINFO::MAX_KEYS_PER_PANEL; ++nKeyIndex)
    {
        DssKeyLogicData data;
        if (dsskey_GetDsskeyAction(DSSKEYINFO(eType, nKeyIndex, nExpIndex)) == nullptr ||
            (bAllKeys && dsskey_GetDataForUI(eType, nKeyIndex, data, nExpIndex)))
            GetFaces(nExpIndex)[nKeyIndex].data = data;
    }
}

void CKeyScreens::OnConfigChange(const msgObject& msg)
{
    const int nSection = msg.SignedWParam();
    if (nSection == ST_DSSKEY || nSection == ST_EXP_KEY)
    {
        const bool bAllKeys = nSection == ST_DSSKEY && msg.SignedLParam() == DSSKEY_ALL_PANELS;
        ReadPanel(DMT_LINEKEY, NO_EXP_INDEX, bAllKeys);
        for (int nModule = 0; nModule < dsskey_GetEXPNum(); ++nModule)
            ReadPanel(dsskey_GetEXPType(), nModule, bAllKeys);
    }
    if (nSection == ST_DSSKEY || nSection == ST_EXP_KEY || nSection == ST_LANGUAGE)
        RedrawSoon();
}

KeyFace* CKeyScreens::EditFace(int nKeyIndex, int nExpIndex)
{
    if (nKeyIndex < 0 || nKeyIndex >= DSSKEYINFO::MAX_KEYS_PER_PANEL || nExpIndex < NO_EXP_INDEX ||
        nExpIndex >= DSSKEYINFO::MAX_EXP_MODULES)
        return nullptr;

    RedrawSoon();
    return &GetFaces(nExpIndex)[nKeyIndex];
}

void CKeyScreens::SetRecord(const DssKeyLogicData& data)
{
    const DSSKEYINFO keyInfo = data.dsskeyInfo;
    KeyFace* pFace = keyInfo.valid() ? EditFace(keyInfo.KeyIndex(), keyInfo.ExpIndex()) : nullptr;
    if (pFace == nullptr)
        return;

    const bool bNewCall = data.iStatus == DS_LINE_IN_USE && pFace->data.iStatus != DS_LINE_IN_USE;
    pFace->data = data;
    if (bNewCall && keyInfo.ModuleType() == DMT_LINEKEY && m_pLineKeys != nullptr)
        m_pLineKeys->FollowFloatingKey(keyInfo.KeyIndex());
}

void CKeyScreens::SetPageTips(bool bEnable)
{
    m_bPageTips = bEnable;
    RedrawSoon();
}

void CKeyScreens::RedrawSoon()
{
    chThreadLocal* pThread = msgGetCurrentThreadObject();
    if (m_pLineKeys != nullptr && !m_bRedrawPosted && pThread != nullptr)
        m_bRedrawPosted = pThread->PostCall([this] { Redraw(); });
}

void CKeyScreens::Redraw()
{
    m_bRedrawPosted = false;
    if (UIManager_GetMainWnd() == nullptr)
        return;

    m_pLineKeys->SetPageTips(m_bPageTips);
    m_pLineKeys->Redraw();
    for (CExpansionView& module : m_vecModules)
        module.Redraw(m_bPageTips);
}

int CKeyScreens::GetLineKeyIndex(int iKey) const
{
    return m_pLineKeys != nullptr && IsLineButton(iKey) ? m_pLineKeys->GetKeyOfButton(iKey - PHONE_KEY_LINE1) : -1;
}

bool CKeyScreens::OnKey(int iKey, bool bPressed)
{
    if (IsLineButton(iKey))
    {
        m_pLineKeys->OnButton(iKey - PHONE_KEY_LINE1, bPressed);
        return true;
    }

    const DSSKEYINFO button = iKey;
    if (!button.valid() || !dsskey_IsEXPKey(iKey) || button.ExpIndex() >= static_cast<int>(m_vecModules.size()))
        return false;

    m_vecModules[button.ExpIndex()].OnButton(button.KeyIndex(), bPressed);
    RedrawSoon();
    return true;
}
