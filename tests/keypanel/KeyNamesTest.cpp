// How keys and panels are named, and what the pages of the line keys answer.

#include "KeyFixture.h"

#include <keypanel/DssKeyManager.h>

TEST(KeyNames, APackedKeyGivesBackItsPartsAndItsPlaceAmongAllKeys)
{
    // The type fills the top byte; below it lie the expansion index times 64 plus the key index.
    // Key 7 of expansion 2 on type 39 packs to 0x27 and 2 * 64 + 7 = 0x87. An expansion index of
    // -1 sets all the bits above the key's six, hence FFFFC5 for key 5. Expansion keys count from
    // 30, forty to an expansion: 30 + 2 * 40 + 7 = 117.
    const struct
    {
        DSSKEYINFO keyInfo;
        unsigned uPacked;
        int nModuleType, nKeyIndex, nExpIndex, nAbsoluteIndex;
    } cases[] = {
        {DSSKEYINFO(), 0xFF000000, DMT_NONE, 0, -1, 0},
        {DSSKEYINFO(DMT_LINEKEY, 5, NO_EXP_INDEX), 0x00FFFFC5, DMT_LINEKEY, 5, -1, 5},
        {DSSKEYINFO(DMT_MEMKEY, 5, NO_EXP_INDEX), 0x01FFFFC5, DMT_MEMKEY, 5, -1, 5},
        {DSSKEYINFO(DMT_EXP39, 7, 2), 0x27000087, DMT_EXP39, 7, 2, 117},
        {DSSKEYINFO(DMT_EXP38, 7, 1), 0x26000047, DMT_EXP38, 7, 1, 77},
        {DSSKEYINFO(DMT_EXP40, 39, 5), 0x28000167, DMT_EXP40, 39, 5, 269},
    };
    for (const auto& [keyInfo, uPacked, nModuleType, nKeyIndex, nExpIndex, nAbsoluteIndex] : cases)
    {
        EXPECT_EQ(static_cast<unsigned>(int(keyInfo)), uPacked);
        // Unpacking has to work from the bare number, as the parts are compared with the table and
        // not with the key that was packed.
        const DSSKEYINFO unpacked(static_cast<int>(uPacked));
        EXPECT_EQ(unpacked.valid(), nModuleType != DMT_NONE) << std::hex << uPacked;
        EXPECT_EQ(unpacked.ModuleType(), nModuleType) << std::hex << uPacked;
        EXPECT_EQ(unpacked.KeyIndex(), nKeyIndex) << std::hex << uPacked;
        EXPECT_EQ(unpacked.ExpIndex(), nExpIndex) << std::hex << uPacked;
        EXPECT_EQ(unpacked.GetAbsoluteIndex(), nAbsoluteIndex) << std::hex << uPacked;
    }

    // The primary key is the type times 65536 plus the expansion index, so 39 * 65536 + 2 =
    // 2555906. An expansion type without an index has none, while line and memory keys do without
    // one.
    EXPECT_EQ(CDssKeyManager::GetPrimaryKey(DMT_EXP39, NO_EXP_INDEX), -1);
    EXPECT_EQ(CDssKeyManager::GetPrimaryKey(DMT_LINEKEY, NO_EXP_INDEX), 0);
    EXPECT_EQ(CDssKeyManager::GetPrimaryKey(DMT_MEMKEY, NO_EXP_INDEX), 65536);
    EXPECT_EQ(CDssKeyManager::GetPrimaryKey(DMT_EXP39, 2), 2555906);
}

TEST(KeyNames, TypeNamesAreExactAndOnlyTheChoosableTypesAreValid)
{
    EXPECT_EQ(CDssKeyManager::GetDssKeyType("Meet-me"), DT_MEET_ME);
    EXPECT_EQ(CDssKeyManager::GetDssKeyType("Redial"), DT_REDIAL);
    EXPECT_EQ(CDssKeyManager::GetDssKeyType("Emergency"), DT_EMERGENCY_ESCALATION);
    // Case counts, and neither an empty text nor a type's number in digits is taken for a name.
    for (const char* pszName : {"meet-me", "", "Speed Dial", "66"})
        EXPECT_EQ(CDssKeyManager::GetDssKeyType(pszName), DT_NA) << pszName;

    EXPECT_TRUE(CDssKeyModule::IsValidDsskeyType(DT_SHARE_LINE));
    // DT_NA is both the answer for an unknown name and a valid type, so validity alone doesn't
    // show that a name was recognised.
    EXPECT_TRUE(CDssKeyModule::IsValidDsskeyType(DT_NA));
    for (const DssKey_Type eType : {DT_KEYPAD_LOCK, DT_RETRIEVE_PARK, DT_BROADSOFT_MENU, DT_HISTORY, DT_COUNT})
        EXPECT_FALSE(CDssKeyModule::IsValidDsskeyType(eType)) << eType;
}

class KeyPages : public KeyFixture
{
protected:
    /// Items of these types, with the first line key locked when asked.
    void StartWithTypes(const std::vector<int>& vecTypes, int nLockedKey = -1)
    {
        std::vector<KeyItem> vecItems;
        for (const int nType : vecTypes)
            vecItems.push_back({nType, nType == DT_LINE ? "0" : "300"});
        // The locked key replaces the item already built at that index, which must therefore lie
        // within vecTypes. It is a line key whose value holds the lock state.
        if (nLockedKey >= 0)
            vecItems[nLockedKey] = {DT_LINE, std::to_string(DSSKEY_LOCK_LOCKED)};
        Start(vecItems);
    }
};

TEST_F(KeyPages, AKeyBeyondTheFirstPageTakesTheLastPlaceForThePageButton)
{
    std::vector<int> vecTypes(12, DT_NA);
    // Index 10 lies outside a first page of ten, so a page shrinks to nine keys and index 9 moves
    // to page 2. The unused keys carry a value too, yet the highest valid index stays 10, so it is
    // the type that counts.
    vecTypes[10] = DT_SPEED_DIAL;
    StartWithTypes(vecTypes);
    EXPECT_EQ(dsskey_GetPerPageCount(), 9);
    EXPECT_EQ(dsskey_QueryDsskeyLocalPage(9, nullptr), 2);
    EXPECT_EQ(dsskey_GetMaxVaildDsskeyIndex(), 10);

    // Default items are unused, so nothing needs a second page and all ten places hold keys again.
    Reload(std::vector<KeyItem>(12));
    EXPECT_EQ(dsskey_GetPerPageCount(), 10);
    EXPECT_EQ(dsskey_QueryDsskeyLocalPage(9, nullptr), 1);
    EXPECT_EQ(dsskey_GetMaxVaildDsskeyIndex(), -1);
    // Indexes outside the twelve items belong to no page.
    EXPECT_EQ(dsskey_QueryDsskeyLocalPage(-1, nullptr), -1);
    EXPECT_EQ(dsskey_QueryDsskeyLocalPage(12, nullptr), -1);

    Reload({});
    // A layout without items answers 0, unlike one holding only unused items, which answers -1.
    EXPECT_EQ(dsskey_GetMaxVaildDsskeyIndex(), 0);
}

TEST_F(KeyPages, ALockedKeyCoversItsPlaceOnTheLaterPages)
{
    // Nine keys to a page, since the last place turns the pages.
    StartWithTypes(std::vector<int>(25, DT_SPEED_DIAL), 2);
    int nLockType = -5;
    // Key 20 sits at place 20 - 2 * 9 = 2 of the third page, the place of locked key 2. The return
    // value names the covering key, while the lock type describes the key asked about, which is
    // not locked itself.
    EXPECT_EQ(dsskey_QueryLockDssKey(20, &nLockType), 2);
    EXPECT_EQ(nLockType, DSSKEY_LOCK_NONE);
    EXPECT_EQ(dsskey_QueryLockDssKey(2, &nLockType), 2);
    EXPECT_EQ(nLockType, DSSKEY_LOCK_LOCKED);
    // Key 13 is at place 4 of the second page, and key 4 isn't locked. The lock type may be left
    // out.
    EXPECT_EQ(dsskey_QueryLockDssKey(13, nullptr), -1);
    EXPECT_EQ(dsskey_QueryIsFloatDssKey(2, &nLockType), -1);

    // The odd start value shows that an index past the last key, 24, leaves the output untouched.
    nLockType = -5;
    EXPECT_EQ(dsskey_QueryLockDssKey(25, &nLockType), -1);
    EXPECT_EQ(nLockType, -5);
}
