#include "FWDData.h"

#include "Accounts.h"
#include "DiversionLog.h"

#include <eventhooks/ActionUR.h>
#include <sundry/FeatureCode.h>
#include <sundry/FeatureSync.h>

namespace
{

struct KindEvents
{
    ACTION_URL_EVENT eOpen;
    ACTION_URL_EVENT eClose;
};

constexpr std::array<KindEvents, FORWARD_KINDS.size()> KIND_EVENTS = {{
    {ACTION_URL_OPEN_ALWAYS_FORWARD, ACTION_URL_CLOSE_ALWAYS_FORWARD},
    {ACTION_URL_OPEN_BUSY_FORWARD, ACTION_URL_CLOSE_BUSY_FORWARD},
    {ACTION_URL_OPEN_NO_ANSWER_FORWARD, ACTION_URL_CLOSE_NO_ANSWER_FORWARD},
}};

template <class T>
bool Assign(T& field, const std::optional<T>& value)
{
    return value && std::exchange(field, *value) != *value;
}

} // namespace

std::optional<size_t> IndexOfForwardKind(int nKind)
{
    for (size_t nIndex = 0; nIndex < FORWARD_KINDS.size(); ++nIndex)
    {
        if (FORWARD_KINDS[nIndex] == nKind)
            return nIndex;
    }
    return std::nullopt;
}

const FWDElem* CFWDData::GetForwardElem(int nKind) const
{
    if (const std::optional<size_t> index = IndexOfForwardKind(nKind))
        return &m_elements[*index];

    DIVERSION_WARNING("Error!! Invalid Forward Type [%d] !\n", nKind);
    return nullptr;
}

int CFWDData::GetForwardType() const
{
    int nKinds = 0;
    for (size_t nIndex = 0; nIndex < m_elements.size(); ++nIndex)
    {
        if (m_elements[nIndex].m_bOn)
            nKinds |= FORWARD_KINDS[nIndex];
    }
    return nKinds;
}

void CFWDData::RemainFwdType()
{
    m_nRememberedKinds = GetForwardType();
    m_nChangedKinds = 0;
}

bool CFWDData::SetForwardElem(ForwardType eKind, const ForwardChange& change)
{
    const std::optional<size_t> index = IndexOfForwardKind(eKind);
    if (!index)
        return false;

    FWDElem& element = m_elements[*index];
    if (change.bOn && !element.m_bOn && element.m_strTarget.empty() && change.target.value_or("").empty())
    {
        DIVERSION_LOG("Warning! Try to enable no target forward !\n");
        return false;
    }

    bool bChanged = std::exchange(element.m_bOn, change.bOn) != change.bOn;
    if (bChanged)
        element.m_codes.SetSendFlag(change.bOn);
    if (Assign(element.m_strTarget, change.target))
    {
        // The target is dialled as part of the on code.
        element.m_codes.SetSendFlag(true);
        bChanged = true;
    }
    if (change.codes)
    {
        bChanged |= element.m_codes.SetOnCode(change.codes->strOnCode.c_str());
        bChanged |= element.m_codes.SetOffCode(change.codes->strOffCode.c_str());
    }
    if (eKind == FWD_NO_ANSWER)
        bChanged |= Assign(element.m_nRingCount, change.ringCount);

    if (bChanged)
    {
        m_nChangedKinds |= eKind;
        AddSyncSendTypes(SEND_ALL);
    }
    return bChanged;
}

bool CFWDData::TurnAllOff()
{
    bool bChanged = false;
    for (const ForwardType eKind : FORWARD_KINDS)
        bChanged |= SetForwardElem(eKind, {.bOn = false});
    return bChanged;
}

void CFWDData::LogSend(int nTypes, int nAccountId, bool bForce, bool bClear, int nPending) const
{
    DIVERSION_LOG("CFWDData::SendSyncStatus([%d],[%d],[%d],[%d])[%d]\n", nTypes, nAccountId, bForce, bClear, nPending);
}

void CFWDData::SendFeatureSync(int nAccountId)
{
    for (int nKind : FORWARD_KINDS)
    {
        if (m_nChangedKinds & nKind)
            CommonUnits_SyncToServer(SYNC_FEATURE_FORWARD, nAccountId, &nKind);
    }
}

void CFWDData::SendFeatureCode(int nAccountId)
{
    for (FWDElem& element : m_elements)
    {
        if (element.m_bOn)
            CFeatureCode::GetInstance()->SendForwardOnCode(nAccountId, element.m_codes, element.m_strTarget);
        else
            CFeatureCode::GetInstance()->SendOffCode(nAccountId, element.m_codes);
    }
}

void CFWDData::SendActionURL(int nAccountId)
{
    DIVERSION_LOG("FWD: Send ActionURL for Type [%d] -> [%d])\n", m_nRememberedKinds, GetForwardType());
    ActionUrlData data = MakeActionUrlData(nAccountId);
    data.strForwardAccount = std::to_string(nAccountId);

    const int nSwitchedKinds = m_nRememberedKinds ^ GetForwardType();
    for (size_t nIndex = 0; nIndex < m_elements.size(); ++nIndex)
    {
        if ((nSwitchedKinds & FORWARD_KINDS[nIndex]) == 0)
            continue;

        const FWDElem& element = m_elements[nIndex];
        data.strForwardTarget = element.m_strTarget;
        if (FORWARD_KINDS[nIndex] == FWD_NO_ANSWER)
            data.strForwardTime = std::to_string(element.RingSeconds());
        ActionUR_SendUrlAndData(element.m_bOn ? KIND_EVENTS[nIndex].eOpen : KIND_EVENTS[nIndex].eClose, data);
    }
}
