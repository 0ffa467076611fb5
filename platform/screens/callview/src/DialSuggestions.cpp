#include "DialSuggestions.h"

#include "CallCard.h"

#include <findall/SuperSearchApi.h>
#include <findall/SuperSearchCBData.h>
#include <viewcore/ShownText.h>

#include <algorithm>

namespace
{
constexpr int MAX_SUGGESTIONS = 30;
constexpr int VISIBLE_SUGGESTIONS = 3;

QString DescribeSuggestion(const SuperSearchItemData& hit)
{
    const bool bNamed = !hit.strName.empty() && hit.strName != hit.strNumber;
    return QString::fromStdString(ShownText(bNamed ? hit.strName + "  " + hit.strNumber : hit.strNumber));
}
} // namespace

CDialSuggestions::CDialSuggestions(CCallCard& card) : m_card(card)
{
    // The hits of the last call may be out of date.
    SuperSearch_ResetKey();
}

void CDialSuggestions::Forget()
{
    Stop();
    SuperSearch_ResetKey();
}

CDialSuggestions::~CDialSuggestions()
{
    SuperSearch_ResetCallBack(this);
}

void CDialSuggestions::Follow(const std::string& strTyped)
{
    if (m_typed == strTyped)
        return;

    // The old rows stay until the new ones come, so that the field does not jump with every key.
    m_typed = strTyped;
    m_iMarked = NO_MARK;
    Draw();
    SuperSearch_SearchUnion(strTyped, 0, MAX_SUGGESTIONS, this);
}

void CDialSuggestions::Stop()
{
    SuperSearch_ResetCallBack(this);
    m_typed.reset();
    m_vecHits.clear();
    m_iMarked = NO_MARK;
    Draw();
}

void CDialSuggestions::MoveMark(int iStep)
{
    const int iPlaces = static_cast<int>(m_vecHits.size()) + 1;
    m_iMarked = (m_iMarked - NO_MARK + iStep + iPlaces) % iPlaces + NO_MARK;
    Draw();
}

std::optional<std::string> CDialSuggestions::GetMarkedNumber() const
{
    return m_iMarked != NO_MARK ? std::optional(m_vecHits[m_iMarked].strNumber) : std::nullopt;
}

void CDialSuggestions::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    if (pAction->GetRequestType() != NS_TA::TA_REQUEST_SUPER_SEARCH_DATA)
        return;

    // A later page must not put another number under the mark.
    const std::optional<std::string> marked = GetMarkedNumber();
    const auto& listHits = static_cast<NS_SS::CSuperSearchCBData*>(pAction)->GetResultListPtr()->listItem;
    m_vecHits.assign(listHits.begin(), listHits.end());
    const auto itMarked = std::ranges::find_if(m_vecHits, [&](const auto& hit) { return marked == hit.strNumber; });
    m_iMarked = itMarked != m_vecHits.end() ? static_cast<int>(itMarked - m_vecHits.begin()) : NO_MARK;
    Draw();
}

void CDialSuggestions::Draw()
{
    const int iFirst = std::max(m_iMarked, 0) / VISIBLE_SUGGESTIONS * VISIBLE_SUGGESTIONS;
    QStringList listRows;
    for (int iHit = iFirst; iHit < std::ssize(m_vecHits) && listRows.size() < VISIBLE_SUGGESTIONS; ++iHit)
        listRows << DescribeSuggestion(m_vecHits[iHit]);
    m_card.SetRows(listRows, m_iMarked - iFirst);
}
