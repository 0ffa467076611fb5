#pragma once

#include <extras/DoorPhoneData.h>

namespace NS_DOORPHONE
{

/// The door phones, as their settings pages see them. A click action names an entry by "setting_<n>", from 1.
/// While the controller exists, ST_DOOR_PHONE makes it read the file again. GUI thread only.
class CDoorPhoneController
{
public:
    static CDoorPhoneController* GetInstance();
    static void ReleaseInstance();

    bool ReloadConfig();
    /// False, with the record untouched, when there is no such entry.
    bool GetDoorPhoneDataByClickAction(DoorPhoneData* pData, const std::string& strClickAction) const;
    /// Creates the entry if need be. False when the action names none or the file cannot be written; in the second
    /// case the change still holds until the next reload.
    bool SetDoorPhoneDataByClickAction(const DoorPhoneData& data, const std::string& strClickAction);

private:
    CDoorPhoneController() = default;

    void MyInit();
    void MyFinal();

    static CDoorPhoneController* m_pInst;
};

} // namespace NS_DOORPHONE
