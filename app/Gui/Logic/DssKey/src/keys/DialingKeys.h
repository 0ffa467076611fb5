#pragma once

// Keys whose press dials a number that follows from their configuration.

#include <keypanel/DssKeyBindSession.h>

class CDssKeySpeedDial final : public CDssKeyBindSession
{
public:
    CDssKeySpeedDial() : CDssKeyBindSession(DT_SPEED_DIAL) {}

    bool OnKeyPress() override { return !m_strValue.empty() && CallOutByDsskey(); }
    std::string GetCallOutNumber() override { return m_strValue; }
};

/// Without a value it still names the account's mailbox to a call that asks, but a press does nothing.
class CDssKeyVoiceMail final : public CDssKeyBindSession
{
public:
    CDssKeyVoiceMail() : CDssKeyBindSession(DT_VOICE_MAIL, "Voice Mail") {}

    bool OnKeyPress() override { return !m_strValue.empty() && CallOutByDsskey(); }
    std::string GetCallOutNumber() override;
};

/// Picks up the call that rings at its value; without one it asks where.
class CDssKeyPickUp final : public CDssKeyBindSession
{
public:
    CDssKeyPickUp();

    bool OnKeyPress() override;
    std::string GetCallOutNumber() override;
};

/// Picks up any call of the group. Its value stands in for the account's code.
class CDssKeyGroupPickUp final : public CDssKeyBindSession
{
public:
    CDssKeyGroupPickUp();

    bool OnKeyPress() override { return !GetCallOutNumber().empty() && CallOutByDsskey(); }
    std::string GetCallOutNumber() override;
};

/// Pages the multicast group whose "address:port" is its value.
class CDssKeyPaging final : public CDssKeyBindSession
{
public:
    CDssKeyPaging() : CDssKeyBindSession(DT_PAGING, "Paging") {}

    bool OnKeyPress() override;
    std::string GetCallOutNumber() override { return m_strValue; }

private:
    void FillDisplayData(DssKeyLogicData& data) override;
};
