#pragma once

#include <kvamsg/KvaMsgHandler.h>
#include <lines/LineState.h>
#include <prefs/PageController.h>

struct AutoAnswerData
{
    bool m_bStatus[USER_ACCOUNT_COUNT] = {};
    int m_nIndex = -1; ///< The one flag that counts.

    void Reset() { *this = {}; }
    bool operator==(const AutoAnswerData&) const = default;
};

namespace NS_SETTING
{

class CAutoAnswerModel;

/// Auto answer for each line; "line_1" in a click action names line 0. The status icon follows the default account.
class CAutoAnswerController : public CPageController<CAutoAnswerController, CAutoAnswerModel>
{
public:
    CAutoAnswerController();

    bool GetAutoAnswerDataByClickAction(AutoAnswerData* pData, const std::string& strClickAction) const;
    void SetAutoAnswerDataByClickAction(const std::string& strClickAction, const AutoAnswerData& data);

    /// There is no switch for the whole phone on this model, so these two have no effect.
    bool GetAutoAnswerData(AutoAnswerData*) const { return true; }
    void SetAutoAnswerData(const AutoAnswerData&) {}

    bool OnMyMessage(msgObject& msg);

private:
    CMsgSubscription m_onConfigChange;
    CMsgSubscription m_onDefaultAccount;
};

extern template class CPageController<CAutoAnswerController, CAutoAnswerModel>;

} // namespace NS_SETTING
