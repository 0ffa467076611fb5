#pragma once

#include <string>

/// The message boxes of the idle screen. Status pop-ups come one at a time, newest first; one that another screen
/// pushes aside comes back, and one that the user has answered does not.
class CIdlePopups
{
public:
    static CIdlePopups& Instance();

    /// Drops a pop-up whose status has changed, and opens the next one that is due.
    void Update();

    void ShowStatus(int nStatusId);
    void AskRemoteControl();
    void AskHotDesking();
    void AskAutoProvision();
    /// Offers to call the party that call completion waited for, or takes back an offer that no longer holds.
    void UpdateCallBackOffer(bool bOffer);

private:
    void OnStatusClosed(int nStatusId, int nResult);

    int m_nStatusBox = 0;
    int m_nStatusId = 0;
    int m_nRemoteControlBox = 0;
    int m_nCallBackBox = 0;
};
