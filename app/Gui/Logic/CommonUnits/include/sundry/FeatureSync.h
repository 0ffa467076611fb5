#pragma once

// Keeps do-not-disturb and call forward in step with the server while BroadsoftFeatureKeySync is 1. The server's own
// changes go to the forward library, and its agent events to the call center. GUI thread only.

enum SYNC_FEATURE : int
{
    SYNC_FEATURE_DND = 1,
    SYNC_FEATURE_FORWARD = 5,
};

/// Sends the phone's state of a SYNC_FEATURE for the account (-1: the default one). For forward, pData points to an
/// int holding the ForwardType; null is "always". False if nothing was sent, as before the account has subscribed.
bool CommonUnits_SyncToServer(int nFeature, int nAccountId, void* pData);
bool CommonUnits_SyncToServer(int nFeature);

/// Has no effect: the forward library itself answers server changes that are forbidden.
void CommonUnits_ForbidServerDndFwd();
