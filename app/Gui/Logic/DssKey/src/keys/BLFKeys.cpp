#include "BLFKeys.h"

#include "../KeyLog.h"
#include "../Neighbours.h"

#include <keypanel/BLFListParse.h>
#include <lines/Account.h>
#include <lines/Lines.h>

bool CDssKeyBLF::OnKeyPress()
{
    if (!CDssKeyBLFBase::OnKeyPress() && !m_strValue.empty())
        CallOutByDsskey();
    return true;
}

std::string CDssKeyBLF::GetCallOutNumber()
{
    m_CallOutParam.iBLFIndex = NO_BLF_INDEX;
    m_CallOutParam.eCalloutType = TALK_CALLOUT_NORMAL;
    if (GetRemoteStatus() != CN_BLF_STATUS_RINGING)
        return m_strValue;

    if (GetPickupStatus() != 0 && UsesDialogPickup(m_iLineId))
    {
        // The SIP stack knows the ringing dialog by the key that watches it.
        m_CallOutParam.iBLFIndex = m_dsskeyInfo.GetAbsoluteIndex();
        return m_strValue;
    }

    m_CallOutParam.eCalloutType = TALK_CALLOUT_DIRECTED_PICKUP;
    const std::string strCode =
        m_strExtension.empty() ? acc_GetPickupCodeByType(m_iLineId, PICKUP_DIRECTED) : m_strExtension;
    return IsSettingOn(cfg::IsBLFPickupOnlySendCode) ? strCode : strCode + m_strValue;
}

void CDssKeyBLF::FillDisplayData(DssKeyLogicData& data)
{
    CDssKeyBLFBase::FillDisplayData(data);
    data.strExtension = m_strExtension;
}

bool CDssKeyBLFList::OnKeyPress()
{
    return CDssKeyBLFBase::OnKeyPress() || (!m_strValue.empty() && CallOutByDsskey());
}

std::string CDssKeyBLFList::GetCallOutNumber()
{
    m_CallOutParam.eCalloutType =
        GetRemoteStatus() == CN_BLF_STATUS_RINGING ? TALK_CALLOUT_DIRECTED_PICKUP : TALK_CALLOUT_NORMAL;

    const std::string strNumber = GetFeatureCode() + (m_strExtension.empty() ? m_strValue : m_strExtension);
    KEY_INFO("blf list call out number = %s\n", strNumber.c_str());
    return strNumber;
}

std::string CDssKeyBLFList::GetFeatureCode() const
{
    const CAccount* pAccount = FindAccount(m_iLineId);
    if (GetRemoteStatus() == CN_BLF_STATUS_RINGING)
    {
        const std::string strCode = pAccount != nullptr ? pAccount->GetBLFListCode() : std::string();
        return strCode.empty() ? acc_GetPickupCodeByType(m_iLineId, PICKUP_DIRECTED) : strCode;
    }
    if (GetRemoteStatus() == CN_BLF_STATUS_TALKING && pAccount != nullptr)
        return pAccount->GetBLFListBargeInCode();
    return {};
}

void CDssKeyBLFList::ShowMember(const BLF_DATE& member, BLF_STATUS_CODE eStatus)
{
    m_strLabel = member.strName;
    m_strValue = member.strNumber;
    m_strExtension = member.strExt;
    UpdateRemoteStatus(static_cast<uint8_t>(eStatus));
}

void CDssKeyBLFList::ResetDsskeyInfo()
{
    m_strLabel = BLF_LIST_LABEL;
    // While the key still has its value, or it would ignore the status.
    UpdateRemoteStatus(CN_BLF_STATUS_UNKOWN);
    m_strValue.clear();
    m_strExtension.clear();
}

bool CDssKeyIntercom::OnKeyPress()
{
    m_CallOutParam.bIntercom = true;
    return !GetCallOutNumber().empty() && CallOutByDsskey();
}

bool CDssKeyIntercom::IsStatusCtrlByRemote() const
{
    return IsSettingOn(cfg::IntercomLedEnable);
}

std::string CDssKeyIntercom::GetCallOutNumber()
{
    const bool bPrefixed = !m_strValue.empty() && configParser_GetConfigInt(cfg::IntercomLedEnable) == 1;
    return bPrefixed ? m_strExtension + m_strValue : m_strValue;
}

void CDssKeyIntercom::FillDisplayData(DssKeyLogicData& data)
{
    if (!IsSettingOn(cfg::SubscribeIntercom))
        m_cRemoteStatus = CN_BLF_STATUS_IDLE;
    CDssKeyBLFBase::FillDisplayData(data);
}
