/*
 * Brings up the common units for tests without screens, and gives them a way to register an
 * account and read the status list.
 */
#include "SundryFixture.h"

#include <dimmer/Backlight.h>
#include <lamps/LedLamp.h>
#include <lines/AccountManager.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <sundry/CommonUnits.h>
#include <testsupport/AccountSetup.h>

// The status manager stays off until everything is up, and the records are cleared last, so a test
// starts without traces of the startup.
SundryFixture::SundryFixture()
{
    CommonUnits_TurnOffStatusMgr();
    backlight_Init();
    ledlamp::ledlamp_Init();
    CommonUnits_SetDefaultIcon(CU_ICON_CONTACT_IMAGE, DEFAULT_CONTACT_IMAGE);
    CommonUnits_Init();
    CAccountManager::GetInstance()->InitializeObject();
    CommonUnits_TurnOnStatusMgr();
    ClearRecords();
}

SundryFixture::~SundryFixture()
{
    CommonUnits_Final();
    backlight_UnInit();
}

// The account must reload its stored settings before the line state arrives. Account 0 gets the
// user name "100".
void SundryFixture::Register(int nAccountId)
{
    StoreAccount(nAccountId, std::to_string(100 + nAccountId), "pbx.example");
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, nAccountId);
    Broadcast(BROAD_MSG_LINE_STATE, static_cast<uintptr_t>(nAccountId), LS_REGISTERED);
    ASSERT_TRUE(CAccountManager::GetInstance()->GetAccountByAccountId(nAccountId)->IsAccountUsable());
}

std::vector<PhoneStateData> SundryFixture::Statuses(int nCount)
{
    TopPhoneStateList list;
    list.nCountToGet = nCount;
    EXPECT_TRUE(CommonUnits_GetTopStateList(&list));

    std::vector<PhoneStateData> statuses(std::begin(list.arrState), std::end(list.arrState));
    // Slots that the list did not fill hold PS_NONE.
    std::erase_if(statuses, [](const PhoneStateData& status) { return status.nId == PS_NONE; });
    return statuses;
}
