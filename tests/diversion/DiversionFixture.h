/*
 * Sets up two accounts and the modules that call diversion depends on, for the do-not-disturb and
 * forward tests. Settings written before Start are there when the modules initialise; later ones
 * go through Change, which also announces them. What the phone does in response is read from the
 * SIP client, the popup status and the recorded action URLs.
 */
#pragma once

#include <testsupport/AccountSetup.h>
#include <testsupport/RuntimeFixture.h>

#include <diversion/Diversion.h>
#include <lines/AccountManager.h>
#include <phonesupport/ActionUrlRecord.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRequests.h>
#include <protocol/SystemMessages.h>
#include <sundry/CommonUnits.h>
#include <sundry/Status.h>

/// Accounts 0 (the default) and 2 are registered once `Start` has run.
class DiversionFixture : public RuntimeFixture
{
protected:
    ~DiversionFixture() override { CommonUnits_Final(); }

    void Start()
    {
        // The accounts have to be stored before the account manager initialises, and registration
        // is reported to it afterwards.
        StoreAccount(0, "100");
        StoreAccount(2, "102");
        CommonUnits_Init();
        CAccountManager::GetInstance()->InitializeObject();
        for (const int nId : {0, 2})
            Post(BROAD_MSG_LINE_STATE, nId, LS_REGISTERED);
        // Drops the action URLs of the start-up, so that a test sees only its own.
        m_actionUrls.Take();
    }

    /// Has the server take the account's subscription to feature synchronisation.
    void StartSynchronised(int nAccountId)
    {
        // Switched on before Start; the server's consent follows once the account is registered.
        configParser_SetConfigInt(cfg::BroadsoftFeatureKeySync, 1);
        Start();
        Post(PHONE_MSG_FEATURE_KEY_SUBSCRIBE_RESULT, nAccountId, 1);
        ClearRecords();
    }

    void Change(const char* pszKey, int nValue, int nSection)
    {
        configParser_SetConfigInt(pszKey, nValue);
        Broadcast(BROAD_MSG_CONFIG_CHANGE, nSection);
    }

    /// The feature codes that the account has dialled.
    std::vector<std::string> Codes(int nAccountId)
    {
        std::vector<std::string> codes;
        for (const msgObject& msg : SipClient(nAccountId).Received().Of(SIP_REQ_INVITE))
        {
            const std::string strTarget = msg.ExtraText(std::strlen("sip:"));
            // "sip:*722000@host" gives "*722000"; without an @ the whole rest is kept.
            codes.push_back(strTarget.substr(0, strTarget.find('@')));
        }
        return codes;
    }

    static bool IsShown(int nStatusId) { return CommonUnits_GetPopupStatus(nStatusId) != POPUP_NOT_LISTED; }

    ActionUrlRecord m_actionUrls;
};
