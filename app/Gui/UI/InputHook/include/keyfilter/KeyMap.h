#pragma once

/// The window system's keys that the keypad driver uses for switches.
inline constexpr int UI_KEY_HOOK = 0x100003a; ///< F11, held down while the handset rests
inline constexpr int UI_KEY_F12 = 0x100003b;
inline constexpr int UI_KEY_F13 = 0x100003c;

/// Translates between the keys that the driver reports and phone keys. Both directions may rewrite `bPressed`.
class CKeyMap
{
public:
    /// The map of this model. It is chosen at the first call, for good.
    static CKeyMap* GetKeyMap();

    virtual ~CKeyMap() = default;
    virtual int MapUiKeyToPhoneKey(int iKey, bool& bPressed) = 0;
    virtual int MapPhoneKeyToUiKey(int iKey, bool& bPressed) = 0;
};

/// Each position of a switch is a phone key of its own, and is always reported as a press.
class CRinkoKeyMap : public CKeyMap
{
public:
    int MapUiKeyToPhoneKey(int iKey, bool& bPressed) override;
    int MapPhoneKeyToUiKey(int iKey, bool& bPressed) override;
};

/// A model with its camera key where the others have Cancel.
class CRinzuKeyMap : public CRinkoKeyMap
{
public:
    int MapUiKeyToPhoneKey(int iKey, bool& bPressed) override;
};

/// The same keypad in a model that no device type selects.
class CPemraKeyMap : public CRinzuKeyMap
{
};
