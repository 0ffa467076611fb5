#pragma once

class CAccount;
class CDssKey;
class CDssKeyBindSession;

/// Owns the key panels. The keys it hands out stay its own.
class CDssKeyManager
{
public:
    /// Takes DSSKEYINFO::GetAbsoluteIndex. Null if there is no such key.
    CDssKey* GetDsskeyInfoByKeyIndex(int nAbsoluteIndex);
    /// The account's first line key that no call holds, or null.
    CDssKeyBindSession* GetUnboundLineDsskey(CAccount* pAccount);
};

CDssKeyManager* GetDsskeyManagerInstance();
