#pragma once

#include "SyncRecord.h"

#include <diversion/ForwardElement.h>

#include <array>
#include <optional>

/// The kinds, in the order in which they are loaded, shown and reported.
inline constexpr std::array FORWARD_KINDS = {FWD_ALWAYS, FWD_BUSY, FWD_NO_ANSWER};

/// The position of a kind in FORWARD_KINDS; nothing for a value that is not one kind.
std::optional<size_t> IndexOfForwardKind(int nKind);

struct Code_Info_s
{
    std::string strOnCode;
    std::string strOffCode;
};

/// New values for one kind. What is absent stays as it is.
struct ForwardChange
{
    bool bOn = false;
    std::optional<std::string> target = {};
    std::optional<Code_Info_s> codes = {};
    std::optional<int> ringCount = {};
};

/// The forward state of the phone or of one account.
class CFWDData : public CSyncRecord
{
public:
    /// Null for a value that is not one kind.
    const FWDElem* GetForwardElem(int nKind) const;
    /// The set of kinds that are on.
    int GetForwardType() const;
    /// The set of kinds that have changed since RemainFwdType.
    int GetChangedType() const { return m_nChangedKinds; }
    /// Takes the present state as the one that later changes are saved and reported against.
    void RemainFwdType();

    /// True when anything changed. A change that would turn a kind on without a target is refused whole.
    bool SetForwardElem(ForwardType eKind, const ForwardChange& change);
    bool TurnAllOff();

private:
    void LogSend(int nTypes, int nAccountId, bool bForce, bool bClear, int nPending) const override;
    void SendFeatureSync(int nAccountId) override;
    void SendFeatureCode(int nAccountId) override;
    void SendActionURL(int nAccountId) override;

    int m_nChangedKinds = 0;
    int m_nRememberedKinds = 0;
    std::array<FWDElem, FORWARD_KINDS.size()> m_elements;
};
