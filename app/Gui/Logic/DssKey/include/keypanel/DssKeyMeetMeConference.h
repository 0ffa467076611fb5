#pragma once

#include <keypanel/DssKeyBindSession.h>

/// Calls a conference bridge and keys in the room number.
class CDssKeyMeetMeConference : public CDssKeyBindSession
{
public:
    CDssKeyMeetMeConference() : CDssKeyBindSession(DT_MEET_ME) {}

    std::string GetCallOutNumber() override;
    /// The digits to send once the bridge has answered.
    std::string GetAutoDTMF() const { return m_strAutoDTMF; }

private:
    std::string m_strAutoDTMF;
};
