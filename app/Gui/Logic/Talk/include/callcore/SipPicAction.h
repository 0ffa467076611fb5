#pragma once

#include <workers/NetworkFileAction.h>

/// Downloads a caller's picture.
class CSipPicAction final : public NS_TA::CNetworkFileAction
{
public:
    CSipPicAction(const std::string& strLocalPath, const std::string& strURL);

    /// Runs on a worker thread.
    bool Exec() override;
};

/// A new action with one reference, the caller's; null when either text is null.
CSipPicAction* talklogic_CreateSipPicAction(const char* pszLocalPath, const char* pszURL);
/// Gives that reference up. Null is ignored.
void talklogic_DestroySipPicAction(CSipPicAction* pAction);
