#pragma once

#include <keypanel/DssKeyTypes.h>

#include <array>
#include <string>

namespace NS_CU
{

/// The idle-screen function of one fixed key.
struct ProgrammableKey
{
    int m_nDssKeyType = DT_UNSET;
    int m_nLine = -1; ///< An account (-1: the default one) or the position of a group, depending on the type.
    std::string m_strLabel;
    std::string m_strValue;
    std::string m_strAction;
    std::string m_strExtension;

    /// False if the press is not handled.
    bool Run() const;
};

/// The assignment of programkey.xml, as it was when first asked for.
class CProgrammableKeyManager
{
public:
    static CProgrammableKeyManager* GetInstance();
    /// Reads the file. The phone keeps the reading that GetInstance() made first.
    CProgrammableKeyManager();

    bool GetSoftkeyInfo(int nKeyCode, std::string& strLabel, std::string& strAction, bool& bDefaultLabel) const;
    bool ProcessProgramableKey(int nKeyCode) const;

private:
    /// One more than there are keys.
    static constexpr size_t SLOT_COUNT = 15;

    const ProgrammableKey* GetProgramableKeyInfo(int nKeyCode) const;

    std::array<ProgrammableKey, SLOT_COUNT> m_keys;
};

} // namespace NS_CU
