#include <keypanel/DssKey.h>
#include <keypanel/DssKeyApi.h>
#include <keypanel/DssKeyBLFBase.h>
#include <keypanel/DssKeyBindSession.h>
#include <keypanel/DssKeyCallPark.h>
#include <keypanel/DssKeyLine.h>
#include <keypanel/DssKeyManager.h>
#include <keypanel/DssKeyMeetMeConference.h>
#include <keypanel/DssKeyRecord.h>
#include <keypanel/DssKeyTypes.h>
#include <keypanel/EXPHelper.h>

void dsskey_Init() {}

bool dsskey_OnDssKeyClick(DSSKEYINFO)
{
    return false;
}

void dsskey_UpdateStatus(DSSKEYINFO, int) {}

bool dsskey_GetDsskeyValue(void*, std::string&)
{
    return false;
}

void dsskey_UpdateFWDLight() {}

void dsskey_UpDataCustomFWDLight() {}

void dsskey_UpdateDNDLight() {}

bool dsskey_UpdateStatusByDNDOrFWDChanged(int)
{
    return false;
}

bool dsskey_IsNeedUpdateBlfList()
{
    return false;
}

int dsskey_QueryBlfList()
{
    return 0;
}

int dsskey_EHSCtrl(int, int)
{
    return -1;
}

int dsskey_GetEXPNum()
{
    return 0;
}

DSSKEY_MODULE_TYPE dsskey_GetEXPType()
{
    return DMT_NONE;
}

CEXPHelper* GetEXPHelperInstance()
{
    static CEXPHelper s_helper;
    return &s_helper;
}

DSSKEY_MODULE_TYPE CEXPHelper::GetCurrentEXPType() const
{
    return DMT_NONE;
}

CDssKeyManager* GetDsskeyManagerInstance()
{
    static CDssKeyManager s_manager;
    return &s_manager;
}

CDssKey* CDssKeyManager::GetDsskeyInfoByKeyIndex(int)
{
    return nullptr;
}

CDssKeyBindSession* CDssKeyManager::GetUnboundLineDsskey(CAccount*)
{
    return nullptr;
}

CDssKey::~CDssKey() = default;

void CDssKey::LightCtrl(int, bool) {}

bool CDssKey::IsStatusCtrlByRemote() const
{
    return false;
}

CDssKeyBindSession::~CDssKeyBindSession() = default;

int CDssKeyBindSession::GetRealAccount()
{
    return m_iLineId;
}

void CDssKeyBindSession::ProcessUnbindDsskey() {}

void CDssKeyBindSession::SetTalkStatus(Dsskey_Status) {}

std::string CDssKeyLine::GetCallOutNumber()
{
    return {};
}

void CDssKeyLine::UpdateLineStatus(LINE_STATE) {}

int CDssKeyBLFBase::GetRemoteStatus() const
{
    return CN_BLF_STATUS_UNKOWN;
}

std::string CDssKeyMeetMeConference::GetCallOutNumber()
{
    return m_strValue;
}

std::string CDssKeyCallPark::GetCallOutNumber()
{
    return m_strValue;
}

bool CDssKeyCallPark::ParkInTalking()
{
    return true;
}

void CDssKeyLine::SetLightStatus(BLF_STATUS_CODE, bool) {}

void dsskey_ProcessCallParkNotif(int, bool) {}

CDssKey* dsskey_GetDsskeyAction(int)
{
    return nullptr;
}

bool dsskey_GetDataForUI(DSSKEY_MODULE_TYPE, int, DssKeyLogicData&, int)
{
    return false;
}
