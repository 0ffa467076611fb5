#include <sundry/AutoPCodePaser.h>

#include "SundryLog.h"

#include <kva/RegistryDocuments.h>
#include <lines/AccountManager.h>

namespace
{

constexpr char CODE_FILE[] = "/config/system/autop_code.cfg";
constexpr std::string_view BUILT_IN_CODE = "**847**";
constexpr int MAX_CODE_COUNT = 50;
constexpr size_t MAX_CODE_LENGTH = 255;

AUTOP_CODE_MATCH Classify(std::string_view text, std::string_view code)
{
    if (text.empty() || !code.starts_with(text))
        return AUTOP_CODE_NONE;
    return text.size() == code.size() ? AUTOP_CODE_COMPLETE : AUTOP_CODE_PARTIAL;
}

autop_info ReadServer(const iniDocument& file, const std::string& strSection)
{
    autop_info info{};
    const auto read = [&](auto& field, const char* pszKey) {
        file.GetTextValue(strSection, pszKey).copy(field, sizeof(field) - 1);
    };
    read(info.server_address, "server_address");
    read(info.user, "user");
    read(info.password, "password");
    read(info.Name, "Name");
    read(info.AES, "AES");
    read(info.MAC_AES, "MAC_AES");
    return info;
}

} // namespace

CAutoPCodePaser* GetParserInstance()
{
    static CAutoPCodePaser s_parser;
    return &s_parser;
}

void CAutoPCodePaser::Init()
{
    Release();

    const auto pFile = regDocumentManager::Snapshot(CODE_FILE);
    for (int n = 1; n <= MAX_CODE_COUNT; ++n)
    {
        const std::string strSection = "autoprovision" + std::to_string(n);
        const std::string strCode = pFile->GetTextValue(strSection, "code").substr(0, MAX_CODE_LENGTH);
        if (!strCode.empty())
            m_listCode.push_back({strCode, ReadServer(*pFile, strSection)});
    }
}

void CAutoPCodePaser::Release()
{
    CU_INFO("release auto provision code\n");
    m_pMatched = nullptr;
    m_listCode.clear();
}

int CAutoPCodePaser::MatchAutoProvisionPrefix(const std::string& strText)
{
    if (const int nMatch = MatchAutopEnterCode(strText); nMatch != AUTOP_CODE_NONE)
        return nMatch;

    // With a working account, digits that look like a code are meant for the server.
    if (CAccountManager::GetInstance()->GetUsableAccountCount() > 0)
        return AUTOP_CODE_NONE;
    return MatchAutoPCodePrefix(strText);
}

int CAutoPCodePaser::MatchAutopEnterCode(const std::string& strText)
{
    const int nMatch = Classify(strText, BUILT_IN_CODE);
    if (nMatch == AUTOP_CODE_COMPLETE)
        m_bEnterByCfgCode = false;
    CU_INFO("MatchAutopEnterCode iResult = %d\n", nMatch);
    return nMatch;
}

int CAutoPCodePaser::MatchAutoPCodePrefix(const std::string& strText)
{
    if (strText.empty())
        return AUTOP_CODE_NONE;

    CU_INFO("auto provision matched num = %s\n", strText.c_str());
    m_pMatched = nullptr;
    int nMatch = AUTOP_CODE_NONE;
    for (Autop_data& entry : m_listCode)
    {
        nMatch = Classify(strText, entry.strCode);
        if (nMatch == AUTOP_CODE_NONE)
            continue;

        CU_INFO("MatchAutoPCodePrefix = %s, %s\n", entry.strCode.c_str(), strText.c_str());
        if (nMatch == AUTOP_CODE_COMPLETE)
            m_pMatched = &entry;
        break;
    }
    m_bEnterByCfgCode = m_pMatched != nullptr;
    CU_INFO("MatchAutoPCodePrefix iResult = %d\n", nMatch);
    return nMatch;
}

autop_info* CAutoPCodePaser::GetMatchedAutopData()
{
    if (m_pMatched != nullptr)
        return &m_pMatched->info;

    CU_INFO("no matched autop code\n");
    return nullptr;
}
