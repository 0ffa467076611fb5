#pragma once

#include <keypanel/DssKeyBindSession.h>

/// Calls a conference bridge and keys in the room number. A hosted feature.
class CDssKeyMeetMeConference : public CDssKeyBindSession
{
public:
    CDssKeyMeetMeConference() : CDssKeyBindSession(DT_MEET_ME, "Meet-me") {}

    bool OnKeyPress() override;
    std::string GetCallOutNumber() override { return m_strValue; }
    /// The digits to send once the bridge has answered.
    std::string GetAutoDTMF() const { return m_strAutoDTMF; }

private:
    void InitDssKeyImpl(DssKeyLogicData& data) override;
    void FillDisplayData(DssKeyLogicData& data) override;

    std::string m_strAutoDTMF;
};
