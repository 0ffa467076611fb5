#pragma once

#include "ExpansionView.h"
#include "LineKeyView.h"

#include <kvamsg/KvaMsgHandler.h>

#include <memory>
#include <vector>

/// Remembers what the key library says about each key, and has the views draw it.
///
/// The library speaks in small steps, also in the middle of rebuilding a panel and before there is a window. So
/// drawing waits until the current message has been handled.
class CKeyScreens
{
public:
    static CKeyScreens& Instance();

    void Open();
    /// Starts over with the modules that are attached now.
    void ReloadExpansion();

    void SetRecord(const DssKeyLogicData& data);
    /// For changing a key's lamps; null for a key that no panel can have.
    KeyFace* EditFace(int nKeyIndex, int nExpIndex);
    void SetPageTips(bool bEnable);
    void RedrawSoon();

    /// -1 unless the phone key is a button beside the screen that stands for a line key.
    int GetLineKeyIndex(int iKey) const;

private:
    CKeyScreens() = default;

    KeyFaces& GetFaces(int nExpIndex) { return m_panels[nExpIndex - NO_EXP_INDEX]; }
    void ReadPanel(DSSKEY_MODULE_TYPE eType, int nExpIndex, bool bAllKeys);
    void OnConfigChange(const msgObject& msg);
    bool OnKey(int iKey, bool bPressed);
    void Redraw();

    std::array<KeyFaces, 1 + DSSKEYINFO::MAX_EXP_MODULES> m_panels; ///< the line keys first
    std::unique_ptr<CLineKeyView> m_pLineKeys;                      ///< null until Open
    std::vector<CExpansionView> m_vecModules;
    CMsgSubscription m_configChanges;
    bool m_bPageTips = false;
    bool m_bRedrawPosted = false;
};
