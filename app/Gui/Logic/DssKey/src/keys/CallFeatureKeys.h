#pragma once

// Keys that act on the focused call or on a feature of the whole phone, and are never bound to a call.

#include <keypanel/DssKey.h>

/// A key without a function.
class CDssKeyNA final : public CDssKey
{
public:
    CDssKeyNA() : CDssKey(DT_NA) {}
    bool OnKeyPress() override;

private:
    void FillDisplayData(DssKeyLogicData& data) override;
};

class CDssKeyHold final : public CDssKey
{
public:
    CDssKeyHold() : CDssKey(DT_HOLD, "Hold") {}
    bool OnKeyPress() override;
};

class CDssKeyPrivateHold final : public CDssKey
{
public:
    CDssKeyPrivateHold() : CDssKey(DT_PRIVATE_HOLD, "Private Hold") {}
    bool OnKeyPress() override;
};

class CDssKeyGroupListen final : public CDssKey
{
public:
    CDssKeyGroupListen() : CDssKey(DT_GROUP_LISTEN, "Group Listening") {}
    bool OnKeyPress() override;
};

/// Transfers to its value; without one it works like the transfer key of the keypad.
class CDssKeyTransfer final : public CDssKey
{
public:
    CDssKeyTransfer() : CDssKey(DT_TRANSFER, "Transfer") {}
    bool OnKeyPress() override;
};

/// Adds its value to the call, or simply calls it; without one it works like the conference key of the keypad.
class CDssKeyConf final : public CDssKey
{
public:
    CDssKeyConf() : CDssKey(DT_CONFERENCE, "Conference") {}
    bool OnKeyPress() override;
};

/// Starts a number with its value.
class CDssKeyPrefix final : public CDssKey
{
public:
    CDssKeyPrefix() : CDssKey(DT_PREFIX) {}
    bool OnKeyPress() override;

private:
    void FillDisplayData(DssKeyLogicData& data) override;
};

class CDssKeyCallReturn final : public CDssKey
{
public:
    CDssKeyCallReturn() : CDssKey(DT_CALL_RETURN, "Call Return") {}
    bool OnKeyPress() override;
};

/// Fetches the call of the park notice in focus, else the call that is parked under its value; without a value it asks
/// for the code.
class CDssKeyRetrievePark final : public CDssKey
{
public:
    CDssKeyRetrievePark() : CDssKey(DT_RETRIEVE_PARK, "RetrievePark") {}
    bool OnKeyPress() override;

private:
    void InitDssKeyImpl(DssKeyLogicData& data) override;

    int m_iLineId = -1;
};

/// Opens the unread text messages, or the message menu when there are none.
class CDssKeySMS final : public CDssKey
{
public:
    CDssKeySMS() : CDssKey(DT_SMS, "SMS") {}
    bool OnKeyPress() override;
};

class CDssKeyDND final : public CDssKey
{
public:
    CDssKeyDND() : CDssKey(DT_DND, "DND") {}
    bool OnKeyPress() override;

private:
    void FillDisplayData(DssKeyLogicData& data) override;
};

/// Switches forward on and off. During a call it offers its value to that call as a target.
class CDssKeyForward final : public CDssKey
{
public:
    CDssKeyForward() : CDssKey(DT_FORWARD, "Forward") {}
    bool OnKeyPress() override;

private:
    void FillDisplayData(DssKeyLogicData& data) override;
    bool ToggleForward();
};
