/*
 * Stores two accounts and gives the tests short calls to load them and report line states for
 * them.
 */
#pragma once

#include <testsupport/AccountSetup.h>
#include <testsupport/RuntimeFixture.h>

#include <lines/AccountManager.h>
#include <lines/Lines.h>
#include <protocol/SystemMessages.h>

/// The factory's account files, with 0 ("100") and 1 ("101") enabled. Nothing is loaded before `Start`.
class LinesFixture : public RuntimeFixture
{
protected:
    LinesFixture()
    {
        StoreAccount(0, "100");
        StoreAccount(1, "101");
    }

    static CAccountManager& Manager() { return *CAccountManager::GetInstance(); }
    // The account must exist, because the pointer is dereferenced without a check.
    static CAccount& Account(int nId) { return *Manager().GetAccountByAccountId(nId); }

    void Start() { Manager().InitializeObject(); }
    void Report(int nId, LINE_STATE eState, std::string_view extra = {})
    {
        Post(BROAD_MSG_LINE_STATE, nId, eState, extra);
    }

    void StartRegistered()
    {
        Start();
        Report(0, LS_REGISTERED);
        Report(1, LS_REGISTERED);
        // Messages from the start are dropped, so tests see just what follows.
        ClearRecords();
    }
};
