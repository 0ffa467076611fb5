#pragma once

#include <protocol/ProvisionRecords.h>

#include <list>
#include <string>

enum AUTOP_CODE_MATCH : int
{
    AUTOP_CODE_NONE = -1,
    AUTOP_CODE_PARTIAL = 0, ///< The text is the beginning of a code.
    AUTOP_CODE_COMPLETE = 1,
};

/// Recognises the codes that start provisioning from the dial pad: one built in, and up to 50 from autop_code.cfg.
/// The Match functions return an AUTOP_CODE_MATCH. GUI thread only.
class CAutoPCodePaser
{
public:
    /// Loads the configured codes anew.
    void Init();
    void Release();

    /// Tries the built-in code, then, while no account is usable, the configured ones.
    int MatchAutoProvisionPrefix(const std::string& strText);
    int MatchAutopEnterCode(const std::string& strText);
    /// The first code that begins with the text decides, even if a later one equals it.
    int MatchAutoPCodePrefix(const std::string& strText);

    /// Whether the last complete match was a configured code.
    bool IsEnterByCfgCode() const { return m_bEnterByCfgCode; }
    /// The record of the matched configured code, or null. Valid until the next Init or Release.
    autop_info* GetMatchedAutopData();

private:
    struct Autop_data
    {
        std::string strCode;
        autop_info info{};
    };

    std::list<Autop_data> m_listCode;
    Autop_data* m_pMatched = nullptr;
    bool m_bEnterByCfgCode = false;
};

CAutoPCodePaser* GetParserInstance();
