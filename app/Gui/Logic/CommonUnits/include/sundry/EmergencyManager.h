#pragma once

#include <list>
#include <string>

namespace NS_CU
{

/// Knows the numbers that may always be dialled, and the callers that ring through do-not-disturb. Both lists follow
/// the configuration without a change broadcast. GUI thread only.
class CEmergencyManager
{
public:
    static CEmergencyManager* GetInstance();

    /// With bPrefix, a number that merely begins with an emergency number counts as one.
    bool IsEmergencyNumber(const std::string& strNumber, bool bPrefix);
    bool IsEmergencyImcomingCall(const std::string& strNumber);

private:
    /// The entries of a comma-separated setting, and the text they were split from.
    struct NumberList
    {
        std::string strSource;
        std::list<std::string> listNumber;

        /// False if the text is the one already loaded.
        bool Load(const std::string& strText);
    };

    CEmergencyManager();
    void MyLoadEmergency();
    void LoadDNDEmergency();

    NumberList m_emergency;
    NumberList m_dndEmergency;
};

} // namespace NS_CU

/// True if this caller may ring although do-not-disturb is on.
bool CommonUnits_IsIncomingEmergency(const std::string& strNumber);
