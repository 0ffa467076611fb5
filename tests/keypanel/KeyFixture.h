#pragma once

#include "../callcore/CallFixture.h"

#include <keypanel/DssKey.h>
#include <keypanel/DssKeyApi.h>
#include <paramdb/ConfigParser.h>

struct KeyItem
{
    int nType = DT_NA;
    std::string strValue{};
    int nLine = 0;
    std::string strLabel{};
    std::string strExtension{};
};

/// A phone with account 0 that starts when the test has said what keys it has. It remembers what the key screens have
/// been told about each key; keys are named by their absolute index.
class KeyFixture : public CallFixture
{
public:
    static constexpr char LINE_KEY_FILE[] = "/config/data/linekey.xml";

    static DSSKEYINFO LineKey(int nIndex) { return {DMT_LINEKEY, nIndex, NO_EXP_INDEX}; }
    static void Set(std::string_view key, int nValue) { configParser_SetConfigInt(key, nValue); }
    static void Set(std::string_view key, std::string_view value) { configParser_SetConfigString(key, value); }

    void WriteKeys(const std::vector<KeyItem>& vecItems, const std::string& strFile = LINE_KEY_FILE);
    void Start(const std::vector<KeyItem>& vecItems);
    /// Replaces the layout of a running phone.
    void Reload(const std::vector<KeyItem>& vecItems);

    bool Click(int nKeyIndex);
    /// Reports these statuses, with all other keys idle, and waits until they have been applied.
    void ReportStatus(const std::map<int, int>& mapStatus);
    void PostStatus(const std::map<int, int>& mapStatus);
    void EndAllCalls();

    /// The DSSKEY_LIGHT that the key's lamp shows.
    static int Light(int nKeyIndex);
    /// The record that was last sent for the key.
    static DssKeyLogicData Shown(int nKeyIndex);
    static DssKeyLogicData Record(int nKeyIndex);
    /// The target of the newest request of that kind; empty when there was none.
    std::string Target(unsigned uRequest = SIP_REQ_INVITE);
    /// An attribute of an item of a key file, or of that item's data.
    static std::string Stored(int nKeyIndex, const char* pszAttribute, const std::string& strFile = LINE_KEY_FILE);

protected:
    void SetUp() override { AddAccount(0, "100", PBX); }
};

/// The NOTIFY body of a BLF list, from resources and from dialog parts.
std::string ListBody(const std::string& strResources, const std::string& strDialogParts = "", bool bFull = true);
std::string Resource(const std::string& strNumber, const std::string& strName = "");
std::string DialogPart(const std::string& strNumber, const std::string& strDialogs, const std::string& strMore = "");
std::string Dialog(const std::string& strState, const std::string& strRemoteName = "Bob",
                   const std::string& strDirection = "recipient");
