#pragma once

#include <history/SearchData.h>
#include <workers/TaskActionCallbackBase.h>

#include <functional>
#include <optional>
#include <vector>

class CCallCard;

/// What the combined search finds for the number being typed, in the rows of a call card. None is marked until the
/// user moves to one, so that Send dials what was typed.
class CDialSuggestions : public NS_TA::CTaskActionCallbackBase
{
public:
    explicit CDialSuggestions(CCallCard& card);
    ~CDialSuggestions() override;

    /// An empty text suggests the numbers called most.
    void Follow(const std::string& strTyped);
    /// Gives the rows up until the next Follow().
    void Stop();
    /// As for a new call: nothing found yet, and the search starts afresh.
    void Forget();

    /// Past either end no row is marked.
    void MoveMark(int iStep);
    std::optional<std::string> GetMarkedNumber() const;

    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    static constexpr int NO_MARK = -1;

    void Draw();

    CCallCard& m_card;
    std::optional<std::string> m_typed;
    std::vector<SuperSearchItemData> m_vecHits;
    int m_iMarked = NO_MARK;
};
