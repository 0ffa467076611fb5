#pragma once

#include <keypanel/DssKeyLogicData.h>

#include <cstdint>
#include <string>

class CDssKeyModule;
enum DSS_KEY_COLOR_TYPE : int;
enum DSS_KEY_FLUSH_TYPE : int;

/// One programmable key. Its panel owns it, and replaces it when the key is configured anew. GUI thread only.
class CDssKey
{
public:
    CDssKey(const CDssKey&) = delete;
    CDssKey& operator=(const CDssKey&) = delete;
    /// Turns the lamp off.
    virtual ~CDssKey();

    /// For the panel: gives a new key its place and its record. The key starts dark.
    void InitDssKey(int nKeyIndex, CDssKeyModule* pModule);

    /// True when the press was handled.
    virtual bool OnKeyPress() = 0;
    /// True for the key's own timer.
    virtual bool OnTimer(uintptr_t /*uTimerId*/) { return false; }
    /// The status byte of the party that the key watches, if it watches one.
    virtual void UpdateRemoteStatus(uint8_t /*uStatus*/) {}
    /// Takes a DSSKEY_LIGHT; any other number is dark. With bFlash a line key also marks its page.
    virtual void LightCtrl(int nLight, bool bFlash);

    /// Overwrites the fields that the key shows. Some keys renew their lamp as well.
    void GetDataForUI(DssKeyLogicData* pData);
    /// Redraws the key with a Dsskey_Status, which the key does not remember.
    void UpdateStatus(int nStatus);

    DssKey_Type GetDsskeyType() const { return m_eType; }
    /// The position on its own panel.
    int GetDsskeyID() const { return m_dsskeyInfo.KeyIndex(); }
    DSSKEY_MODULE_TYPE GetMouleType() const { return m_dsskeyInfo.ModuleType(); }
    int GetKeyInfo() const { return m_dsskeyInfo; }
    /// -1 for a key of the phone itself.
    int GetEXPModuleIndex() const { return m_dsskeyInfo.ExpIndex(); }
    std::string GetLabel() const { return m_strLabel; }
    /// A number, URL, code or prefix, depending on the type.
    std::string GetValue() const { return m_strValue; }

    /// Whether the lamp follows another party instead of this phone's calls.
    virtual bool IsStatusCtrlByRemote() const { return false; }

protected:
    /// Without a default label, a key that has no label shows its value.
    explicit CDssKey(DssKey_Type eType, const char* pszDefaultLabel = nullptr)
        : m_eType(eType), m_pszDefaultLabel(pszDefaultLabel)
    {
    }

    /// Takes the label and the value.
    virtual void InitDssKeyImpl(DssKeyLogicData& data);
    /// Fills in the label and the value.
    virtual void FillDisplayData(DssKeyLogicData& data);

    /// The stored record with this key's display data and identifier.
    DssKeyLogicData MakeDisplayRecord();

    void TurnOffLight() const;
    /// For lamps that report a feature's state rather than a call.
    void ShowFeatureLight(DSS_KEY_COLOR_TYPE eColor, DSS_KEY_FLUSH_TYPE eFlush) const;
    /// The page button belongs to the phone's own keys; these do nothing for a key of an expansion module.
    void MarkPageButton(DSS_KEY_COLOR_TYPE eColor, DSS_KEY_FLUSH_TYPE eFlush, int nPriority) const;
    void UnmarkPageButton() const;

    DSSKEYINFO m_dsskeyInfo;
    const DssKey_Type m_eType;
    std::string m_strLabel;
    std::string m_strValue;

private:
    const char* const m_pszDefaultLabel;
    CDssKeyModule* m_pModule = nullptr;
};
