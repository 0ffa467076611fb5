#include "SCANotify.h"

#include "SCALog.h"

#include <misc/CharField.h>
#include <misc/Numbers.h>

#include <algorithm>
#include <optional>

namespace
{

constexpr size_t MAX_PARTY_NAME = 99;
constexpr size_t MAX_PARTY_URI = 199;

constexpr AppearanceState APPEARANCE_STATES[] = {
    {CN_SCA_STATUS_SEIZED, "seized", 1, DL_RED},
    {CN_SCA_STATUS_ALERTING, "alerting", 2, DL_RED_FAST},
    {CN_SCA_STATUS_BRIDGE_ACTIVE, "bridge-active", 3, DL_RED},
    {CN_SCA_STATUS_BRIDGE_HELD, "bridge-held", 4, DL_ORANGE_SLOW},
    {CN_SCA_STATUS_HELD_PRIVATE, "held-private", 5, DL_RED_SLOW},
    {CN_SCA_STATUS_HELD, "held", 6, DL_RED_SLOW},
    {CN_SCA_STATUS_ACTIVE, "active", 7, DL_RED},
    {CN_SCA_STATUS_PROGRESSING, "progressing", 8, DL_RED},
    {CN_SCA_STATUS_IDLE, "idle", 1000, DL_OFF},
    {CN_SCA_STATUS_NONE, "", 1000, DL_OFF}, // last: it also stands for whatever is not listed
};

/// How a party may be quoted. The name, if the form has one, lies between the two texts, and the URI follows.
struct PartyForm
{
    std::string_view opening;
    std::string_view closing;
};

constexpr PartyForm PARTY_FORMS[] = {
    {R"("""<)", ""},
    {R"("")", R"("<)"},
    {R"("\")", R"(\"<)"},
    {R"("<)", ""},
};

template <class Field>
const AppearanceState& FindAppearanceState(Field AppearanceState::*pField, Field value)
{
    return *std::find_if(std::begin(APPEARANCE_STATES), std::end(APPEARANCE_STATES) - 1,
                         [&](const AppearanceState& state) { return state.*pField == value; });
}

/// Takes the first piece off the text. Quotes do not protect a separator.
std::string_view TakePiece(std::string_view& text, char separator)
{
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

std::optional<std::string_view> ValueAfter(std::string_view field, std::string_view key)
{
    const size_t uStart = field.find(key);
    return uStart != std::string_view::npos ? std::optional(field.substr(uStart + key.size())) : std::nullopt;
}

template <size_t MAX_LENGTH>
chString CutTo(std::string_view text)
{
    char szText[MAX_LENGTH + 1];
    CopyToField(szText, text);
    return szText;
}

void ReadParty(std::string_view party, SCA_Info& info)
{
    if (party.ends_with('"'))
        party.remove_suffix(1);
    const PartyForm* pForm = std::find_if(std::begin(PARTY_FORMS), std::end(PARTY_FORMS),
                                          [&](const PartyForm& form) { return party.starts_with(form.opening); });
    if (pForm == std::end(PARTY_FORMS))
        return;

    party.remove_prefix(pForm->opening.size());
    const std::string_view name = party.substr(0, pForm->closing.empty() ? 0 : party.find(pForm->closing.front()));
    party.remove_prefix(name.size());
    if (!party.starts_with(pForm->closing) || party.size() == pForm->closing.size())
        return;

    party.remove_prefix(pForm->closing.size());
    info.strDisplayName = CutTo<MAX_PARTY_NAME>(name);
    info.strUri = CutTo<MAX_PARTY_URI>(party.substr(0, party.find_first_of(" >")));
}

SCA_Info ReadAppearance(std::string_view appearance)
{
    SCA_Info info;
    while (!appearance.empty())
    {
        const std::string_view field = TakePiece(appearance, ';');
        if (const auto party = ValueAfter(field, "appearance-uri="))
            ReadParty(*party, info);
        else if (const auto index = ValueAfter(field, APPEARANCE_INDEX_FIELD))
            info.nIndex = LeadingNumber(*index);
        else if (const auto keyword = ValueAfter(field, "appearance-state="))
            info.eStatus = FindAppearanceState(&AppearanceState::keyword, *keyword).eStatus;
    }
    return info;
}

} // namespace

const AppearanceState& DescribeAppearanceState(BLF_STATUS_CODE eStatus)
{
    return FindAppearanceState(&AppearanceState::eStatus, eStatus);
}

std::vector<SCA_Info> ParseAppearances(std::string_view text)
{
    std::vector<SCA_Info> vecAppearances;
    while (!text.empty())
    {
        if (vecAppearances.size() == MAX_APPEARANCE_INDEX)
        {
            SCA_WARN("[SCA] a report of more than %d appearances; the rest are left out\n", MAX_APPEARANCE_INDEX);
            break;
        }
        const SCA_Info info = ReadAppearance(TakePiece(text, ','));
        if (info.nIndex >= 1 && info.nIndex <= MAX_APPEARANCE_INDEX)
            vecAppearances.push_back(info);
    }
    return vecAppearances;
}
