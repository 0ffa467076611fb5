#pragma once

#include <keypanel/DssKeyBLFBase.h>

struct BLF_DATE;

/// What a member of a BLF list is called until it has a name.
inline constexpr char BLF_LIST_LABEL[] = "BLF List";

/// Watches one number. A press calls it or, while it rings, picks its call up; the extension is the pickup code.
class CDssKeyBLF final : public CDssKeyBLFBase
{
public:
    CDssKeyBLF() : CDssKeyBLFBase(DT_BLF) {}

    bool OnKeyPress() override;
    std::string GetCallOutNumber() override;

private:
    void FillDisplayData(DssKeyLogicData& data) override;
};

/// Watches one member of the list that the server keeps for the account. A press calls it, picks its call up or
/// barges in. Who the member is lives in memory only.
class CDssKeyBLFList final : public CDssKeyBLFBase
{
public:
    CDssKeyBLFList() : CDssKeyBLFBase(DT_BLF_LIST, BLF_LIST_LABEL) {}

    bool OnKeyPress() override;
    std::string GetCallOutNumber() override;

    /// Makes the key stand for that member, in that state.
    void ShowMember(const BLF_DATE& member, BLF_STATUS_CODE eStatus);
    /// Forgets the member.
    void ResetDsskeyInfo();

private:
    std::string GetFeatureCode() const;
};

/// Calls a party that answers by itself. The extension is the server's intercom prefix.
class CDssKeyIntercom final : public CDssKeyBLFBase
{
public:
    CDssKeyIntercom() : CDssKeyBLFBase(DT_INTERCOM, "Intercom") {}

    bool OnKeyPress() override;
    bool IsStatusCtrlByRemote() const override;
    std::string GetCallOutNumber() override;

private:
    void FillDisplayData(DssKeyLogicData& data) override;
};
