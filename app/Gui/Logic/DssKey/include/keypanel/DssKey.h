#pragma once

#include <keypanel/DssKeyTypes.h>

#include <string>

/// One programmable key. Its panel owns it, and replaces it when the key is configured anew.
class CDssKey
{
public:
    CDssKey(const CDssKey&) = delete;
    CDssKey& operator=(const CDssKey&) = delete;
    virtual ~CDssKey();

    /// Takes a DSSKEY_LIGHT.
    virtual void LightCtrl(int nLight, bool bFlash);

    DssKey_Type GetDsskeyType() const { return m_eType; }
    /// The position on its own panel.
    int GetDsskeyID() const { return m_dsskeyInfo.KeyIndex(); }
    int GetKeyInfo() const { return m_dsskeyInfo; }
    /// -1 for a key of the phone itself.
    int GetEXPModuleIndex() const { return m_dsskeyInfo.ExpIndex(); }
    std::string GetLabel() const { return m_strLabel; }
    /// A number, URL, code or prefix, depending on the type.
    std::string GetValue() const { return m_strValue; }

    /// Whether the lamp follows another party instead of this phone's calls.
    bool IsStatusCtrlByRemote() const;

protected:
    explicit CDssKey(DssKey_Type eType) : m_eType(eType) {}

    DSSKEYINFO m_dsskeyInfo;
    DssKey_Type m_eType;
    std::string m_strLabel;
    std::string m_strValue;
};
