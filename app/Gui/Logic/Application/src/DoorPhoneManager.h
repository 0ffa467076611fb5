#pragma once

#include <extras/DoorPhoneData.h>

#include <deque>

namespace NS_DOORPHONE
{

inline constexpr int LOG_MODULE_APPLICATION = 51;

/// The entries of doorphonedata.xml, in file order. Look-ups compare exactly and find the first match.
class CDoorPhoneManager
{
public:
    static CDoorPhoneManager* GetInstance();

    /// Appends. False for a file without entries.
    bool LoadConfig();
    bool SaveConfig() const;
    bool ReloadConfig();
    void FreeData() { m_queEntries.clear(); }

    std::string Id2Name(int nId) const;
    const DoorPhoneData* FindDoorPhoneByIdName(const std::string& strIdName) const;
    DoorPhoneData* FindDoorPhoneByIdName(const std::string& strIdName);
    const DoorPhoneData* FindDoorPhoneByNumber(const std::string& strNumber) const;

    bool GetDataByClickAction(DoorPhoneData* pData, const std::string& strClickAction) const;
    bool SetDataByClickAction(const DoorPhoneData& data, const std::string& strClickAction);

private:
    CDoorPhoneManager() { LoadConfig(); }

    std::deque<DoorPhoneData> m_queEntries; ///< appending moves none of them
};

} // namespace NS_DOORPHONE
