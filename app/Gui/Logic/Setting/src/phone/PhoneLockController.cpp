#include <prefs/PhoneLockController.h>

#include "Page.h"

namespace NS_SETTING
{

class CPhoneLockModel
{
public:
    PhoneLockType GetPhoneLockType() const
    {
        const auto eType = static_cast<PhoneLockType>(configParser_GetConfigInt(cfg::PhoneLock));
        return eType >= PHONE_LOCK_ALL_KEYS && eType <= PHONE_LOCK_NOTHING ? eType : PHONE_LOCK_ALL_KEYS;
    }

    void SetPhoneLockType(PhoneLockType eType)
    {
        StoreAndNotify(cfg::PhoneLock, eType, SETTING_NOTIFY_PHONE_LOCK_TYPE);
    }
};

bool CPhoneLockController::GetPhoneLockData(PhoneLockData* pData) const
{
    if (!CanFill(pData))
        return false;

    pData->m_ePhoneLockType = m_pModel->GetPhoneLockType();
    return true;
}

void CPhoneLockController::SetPhoneLockData(const PhoneLockData& data)
{
    if (m_pModel)
        m_pModel->SetPhoneLockType(data.m_ePhoneLockType);
}

template class CPageController<CPhoneLockController, CPhoneLockModel>;

} // namespace NS_SETTING
