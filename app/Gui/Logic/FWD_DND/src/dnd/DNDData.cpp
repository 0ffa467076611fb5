#include "DNDData.h"

#include "Accounts.h"
#include "DiversionLog.h"

#include <eventhooks/ActionUR.h>
#include <sundry/FeatureCode.h>
#include <sundry/FeatureSync.h>

bool CDNDData::SetDNDData(bool bOn, const char* pszOnCode, const char* pszOffCode)
{
    bool bChanged = std::exchange(m_bOn, bOn) != bOn;
    if (bChanged)
    {
        m_codes.SetSendFlag(bOn);
        AddSyncSendTypes(SEND_ALL);
    }

    bChanged |= m_codes.SetOnCode(pszOnCode);
    bChanged |= m_codes.SetOffCode(pszOffCode);
    if (bChanged)
        AddSyncSendTypes(SEND_FEATURE_CODE);
    return bChanged;
}

void CDNDData::LogSend(int nTypes, int nAccountId, bool bForce, bool, int nPending) const
{
    DIVERSION_LOG("CDNDData::SendSyncStatus([%d],[%d],[%d]) [%d]\n", nTypes, nAccountId, bForce, nPending);
}

void CDNDData::SendFeatureSync(int nAccountId)
{
    CommonUnits_SyncToServer(SYNC_FEATURE_DND, nAccountId, nullptr);
}

void CDNDData::SendFeatureCode(int nAccountId)
{
    if (m_bOn)
        CFeatureCode::GetInstance()->SendOnCode(nAccountId, m_codes);
    else
        CFeatureCode::GetInstance()->SendOffCode(nAccountId, m_codes);
}

void CDNDData::SendActionURL(int nAccountId)
{
    ActionUR_SendUrlAndData(m_bOn ? ACTION_URL_OPEN_DND : ACTION_URL_CLOSE_DND, MakeActionUrlData(nAccountId));
}
