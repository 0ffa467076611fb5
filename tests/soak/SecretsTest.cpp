#include "SoakPhone.h"

#include <logsink/Log.h>
#include <padlock/KeyGuard.h>
#include <paramdb/ConfigMapper.h>
#include <paramdb/PasswordCipher.h>
#include <protocol/SystemMessages.h>
#include <viewcore/ScreenLayout.h>

#include <QByteArray>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

constexpr int SECOND_ACCOUNT = 1;
constexpr int SETTLE_MS = 2000;

struct Planted
{
    std::string strWhere;
    std::string strValue;
};

/// Every secret that the store knows, each with a value of its own that no other text of the phone contains. The
/// digits alone make the PIN, which has to be typed on the dial pad.
std::vector<Planted> PlantSecrets()
{
    std::list<const CIniConfigInfo*> secrets;
    CConfigMapper::GetAllEncryptConfig(secrets);
    std::vector<Planted> vecPlanted;
    int nNext = 730'000;
    for (const CIniConfigInfo* pSecret : secrets)
    {
        const std::string strDigits = std::to_string(nNext++);
        const std::string strValue =
            pSecret->pszName == std::string_view(cfg::UnlockPIN) ? strDigits : "Qz" + strDigits + "kW";
        if (!pSecret->bPerAccount)
        {
            EXPECT_TRUE(configParser_SetConfigString(pSecret->pszName, strValue));
            EXPECT_EQ(configParser_GetConfigString(pSecret->pszName), strValue);
            vecPlanted.push_back({pSecret->pszName, strValue});
            continue;
        }
        for (const int nAccount : {0, SECOND_ACCOUNT})
        {
            const std::string strPerAccount = strValue + std::to_string(nAccount);
            EXPECT_TRUE(configParser_SetAccountString(pSecret->pszName, nAccount, strPerAccount));
            EXPECT_EQ(configParser_GetAccountString(pSecret->pszName, nAccount), strPerAccount);
            vecPlanted.push_back({pSecret->pszName + std::to_string(nAccount), strPerAccount});
        }
    }
    return vecPlanted;
}

/// The key of the stored secrets as it is, and as a log line could spell it.
std::vector<Planted> PrintedFormsOfTheKey(const std::string& strKey)
{
    const QByteArray key = QByteArray::fromStdString(strKey);
    return {{"key", strKey},
            {"key in hex", key.toHex().toStdString()},
            {"key in upper-case hex", key.toHex().toUpper().toStdString()},
            {"key in base 64", key.toBase64().toStdString()}};
}

std::string ReadHostFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

class SecretsTest : public SoakPhone
{
protected:
    void UnlockWithThePin()
    {
        keyGuard_Lock(true);
        Pump();
        // A touch on the locked screen asks for the PIN.
        Tap(SCREEN_WIDTH / 2, SCREEN_HEIGHT - 10);
        PressKeys(configParser_GetConfigString(cfg::UnlockPIN));
        PressSoftKey("Unlock");
        EXPECT_FALSE(keyGuard_IsLock());
    }

    /// Each file under the root but the one given that holds a planted value as it is, with the values it holds.
    std::vector<std::string> FilesInTheClear(const std::vector<Planted>& vecPlanted, std::string_view exceptPath = {})
    {
        std::vector<std::string> vecFound;
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Root().HostFolder(), error))
        {
            const std::string strPath = "/" + entry.path().lexically_relative(Root().HostFolder()).string();
            if (!entry.is_regular_file(error) || strPath == exceptPath)
                continue;
            const std::string strContent = ReadHostFile(entry.path());
            for (const Planted& planted : vecPlanted)
            {
                if (strContent.find(planted.strValue) != std::string::npos)
                    vecFound.push_back(strPath + ": " + planted.strWhere);
            }
        }
        return vecFound;
    }
};

TEST_F(SecretsTest, NoPlantedSecretReachesTheFullLogOrADeviceFileInTheClear)
{
    AddAccount(0, "100");
    AddAccount(SECOND_ACCOUNT, "101");
    const std::vector<Planted> vecPlanted = PlantSecrets();
    ASSERT_GT(vecPlanted.size(), 10u);
    configParser_SetConfigInt(cfg::LockEnable, 1);
    configParser_SetConfigInt(cfg::PhoneLock, KGT_ALL_KEYS);
    StartPhone();

    ExpectToTakeACall();
    UnlockWithThePin();
    Post(BROAD_MSG_PROVISION_UPDATE);
    Advance(SETTLE_MS);
    StopPhone();

    // Otherwise a log without the secrets would prove nothing.
    const std::vector<LogCapture::Line> lines = Log().Lines();
    ASSERT_TRUE(std::ranges::any_of(lines, [](const LogCapture::Line& line) { return line.nLevel == APP_LOG_DEBUG; }));
    for (const Planted& planted : vecPlanted)
        EXPECT_FALSE(Log().Contains(planted.strValue)) << planted.strWhere;
    EXPECT_THAT(FilesInTheClear(vecPlanted), testing::IsEmpty());

    const std::string strKey = Root().Read(PasswordCipher::kDeviceKeyFile);
    ASSERT_FALSE(strKey.empty());
    const std::vector<Planted> vecKeyForms = PrintedFormsOfTheKey(strKey);
    for (const Planted& form : vecKeyForms)
        EXPECT_FALSE(Log().Contains(form.strValue)) << form.strWhere;
    EXPECT_THAT(FilesInTheClear(vecKeyForms, PasswordCipher::kDeviceKeyFile), testing::IsEmpty());
}

} // namespace
