#pragma once

// Keys that open a service or a directory.

#include <keypanel/DssKey.h>

class CDssKeyXMLBrowser final : public CDssKey
{
public:
    CDssKeyXMLBrowser() : CDssKey(DT_XML_BROWSER, "XML Browser") {}
    bool OnKeyPress() override;
};

/// Opens one group of a directory, and without a label goes by that group's name. The key file keeps the group's
/// index where other keys have their account.
class CDssKeyGroupBase : public CDssKey
{
protected:
    using CDssKey::CDssKey;

    /// Empty when there is no such group.
    virtual std::string GetGroupName() const = 0;

    int m_iSelectedIndex = -1;

private:
    void InitDssKeyImpl(DssKeyLogicData& data) override;
    void FillDisplayData(DssKeyLogicData& data) override;
};

/// A remote phone book.
class CDssKeyXMLGroup final : public CDssKeyGroupBase
{
public:
    CDssKeyXMLGroup() : CDssKeyGroupBase(DT_XML_GROUP, "XML Group") {}
    bool OnKeyPress() override;

private:
    std::string GetGroupName() const override;
};

class CDssKeyLocalGroup final : public CDssKeyGroupBase
{
public:
    CDssKeyLocalGroup() : CDssKeyGroupBase(DT_LOCAL_GROUP, "Local Group") {}
    bool OnKeyPress() override;

private:
    std::string GetGroupName() const override;
    bool HasGroup() const;
};

/// A source of the hosted directory.
class CDssKeyBSGroup final : public CDssKeyGroupBase
{
public:
    CDssKeyBSGroup() : CDssKeyGroupBase(DT_BROADSOFT_GROUP, "BroadSoft Group") {}
    bool OnKeyPress() override;

private:
    std::string GetGroupName() const override;
};

class CDssKeyLDAP final : public CDssKey
{
public:
    CDssKeyLDAP() : CDssKey(DT_LDAP, "LDAP") {}
    bool OnKeyPress() override;
};

class CDssKeyFavorites final : public CDssKey
{
public:
    CDssKeyFavorites() : CDssKey(DT_FAVORITES, "Directories") {}
    bool OnKeyPress() override;
};

class CDssKeyHotDesking final : public CDssKey
{
public:
    CDssKeyHotDesking() : CDssKey(DT_HOT_DESKING, "Hot Desking") {}
    bool OnKeyPress() override;
};

/// Locks the keypad, from the idle screen only.
class CDssKeyKeyGuard final : public CDssKey
{
public:
    CDssKeyKeyGuard() : CDssKey(DT_KEYPAD_LOCK, "KeyGuard") {}
    bool OnKeyPress() override;
};

/// Enters the first-boot setup.
class CDssKeyZero final : public CDssKey
{
public:
    CDssKeyZero() : CDssKey(DT_INITWIZ, "Init Wiz") {}
    bool OnKeyPress() override;
};
