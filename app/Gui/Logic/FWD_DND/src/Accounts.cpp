#include "Accounts.h"

#include "DiversionLog.h"

#include <lines/AccountManager.h>
#include <lines/Lines.h>

bool CheckAccountId(int nAccountId, const char* pszFile, int nLine)
{
    if (nAccountId >= 0 && nAccountId < USER_ACCOUNT_COUNT)
        return true;

    DIVERSION_LOG("Invalid LineId [%d], NUM[%d]! File:[%s] Line:[%d]\n", nAccountId, USER_ACCOUNT_COUNT, pszFile,
                  nLine);
    return false;
}

bool CheckPointer(const void* pObject, const char* pszFile, int nLine)
{
    if (pObject == nullptr)
        DIVERSION_LOG("Unexpected NULL pointer ! File:[%s] Line:[%d]\n", pszFile, nLine);
    return pObject != nullptr;
}

AccountRange::AccountRange(int nAccountId)
{
    if (nAccountId == DIVERSION_ALL_ACCOUNTS)
        nLast = USER_ACCOUNT_COUNT - 1;
    else if (CheckAccountId(nAccountId))
        nFirst = nLast = nAccountId;
}

int ResolveAccountId(int nAccountId)
{
    return nAccountId == DEFAULT_ACCOUNT_ID ? acc_GetDefaultAccountID() : nAccountId;
}

bool IsRegistrationChange(const msgObject& msg)
{
    // Line keys use this id for "any account".
    constexpr int AUTOMATIC_LINE_ID = 16;
    const int nAccountId = msg.SignedWParam();
    return nAccountId != AUTOMATIC_LINE_ID &&
           IsRegisteredState(acc_GetState(nAccountId)) != IsRegisteredState(msg.SignedLParam());
}

ActionUrlData MakeActionUrlData(int nAccountId)
{
    ActionUrlData data;
    if (const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(nAccountId))
        pAccount->FillActionUrlData(data);
    return data;
}
