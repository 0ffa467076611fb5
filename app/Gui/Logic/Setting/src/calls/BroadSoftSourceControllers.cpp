#include <prefs/BroadSoftSourceControllers.h>

#include "Page.h"

#include <contacts/ContactBroadSoftModel.h>
#include <history/BSCallLogModel.h>
#include <misc/ClickAction.h>

namespace NS_SETTING
{
namespace
{

struct SourceField
{
    const char* pszKeySuffix;
    std::string BroadSoftDirectoryData::*pOnPage;
    std::string BroadSoftConfigItem::*pInSource;
};

/// In the order of CHostedSourceKeys::Field.
constexpr SourceField FIELDS[] = {
    {"DisplayName", &BroadSoftDirectoryData::m_strDisplayName, &BroadSoftConfigItem::strDisplayName},
    {"Server", &BroadSoftDirectoryData::m_strServer, &BroadSoftConfigItem::strServer},
    {"Port", &BroadSoftDirectoryData::m_strPort, &BroadSoftConfigItem::strPort},
    {"UserName", &BroadSoftDirectoryData::m_strUserName, &BroadSoftConfigItem::strUserName},
    {"Password", &BroadSoftDirectoryData::m_strPassword, &BroadSoftConfigItem::strPassword},
};

bool IsStoredSource(int nIndex)
{
    return nIndex >= 0 && nIndex < CHostedSourceKeys::SOURCE_COUNT;
}

int SourceIndexOf(const std::string& strClickAction)
{
    return CommonAPI_ParseIdByClickAction(strClickAction, "item_x");
}

template <class HostedModel>
bool ReadSource(BroadSoftDirectoryData* pData, int nIndex)
{
    if (pData == nullptr || nIndex < 0)
        return false;

    const BroadSoftConfigItem* pSource = HostedModel::GetInstance()->GetConfigDataByIndex(nIndex);
    if (pSource == nullptr)
        return false;

    for (const SourceField& field : FIELDS)
        pData->*field.pOnPage = pSource->*field.pInSource;
    return true;
}

template <class HostedModel>
void WriteSource(const BroadSoftDirectoryData& data, int nIndex)
{
    const BroadSoftConfigItem* pSource =
        nIndex >= 0 ? HostedModel::GetInstance()->GetConfigDataByIndex(nIndex) : nullptr;
    if (pSource == nullptr)
        return;

    // The page does not show the URL, and the source cannot be fetched without it.
    BroadSoftConfigItem source = *pSource;
    for (const SourceField& field : FIELDS)
        source.*field.pInSource = data.*field.pOnPage;
    HostedModel::GetInstance()->SetConfigDataByIndex(nIndex, source);
}

} // namespace

CHostedSourceKeys::CHostedSourceKeys(const char* pszPrefix, unsigned uFirstNotification)
    : m_pszPrefix(pszPrefix), m_uFirstNotification(uFirstNotification)
{
    static_assert(std::size(FIELDS) == FIELD_COUNT);
}

void CHostedSourceKeys::Store(int nIndex, Field eField, const std::string& strValue) const
{
    if (!IsStoredSource(nIndex))
        return;

    configParser_SetConfigString(KeyOf(nIndex, eField), strValue);
    KvaMsgHandler_NotifyAppText(false, m_uFirstNotification + eField, 0, nIndex, strValue);
}

void CHostedSourceKeys::Store(int nIndex, const BroadSoftDirectoryData& data) const
{
    for (int nField = 0; nField < FIELD_COUNT; ++nField)
        Store(nIndex, static_cast<Field>(nField), data.*FIELDS[nField].pOnPage);
}

bool CHostedSourceKeys::Load(BroadSoftDirectoryData* pData, int nIndex) const
{
    if (pData == nullptr || !IsStoredSource(nIndex))
        return false;

    for (int nField = 0; nField < FIELD_COUNT; ++nField)
        pData->*FIELDS[nField].pOnPage = configParser_GetConfigString(KeyOf(nIndex, nField));
    return true;
}

std::string CHostedSourceKeys::KeyOf(int nIndex, int nField) const
{
    return m_pszPrefix + std::to_string(nIndex) + FIELDS[nField].pszKeySuffix;
}

bool CBroadSoftDirectoryController::GetBroadSoftDataByClickAction(BroadSoftDirectoryData* pData,
                                                                  const std::string& strClickAction) const
{
    return ReadSource<NS_DIRECTORY::CContactBroadSoftModel>(pData, SourceIndexOf(strClickAction));
}

void CBroadSoftDirectoryController::SetBroadSoftDataByClickAction(const std::string& strClickAction,
                                                                  const BroadSoftDirectoryData& data)
{
    WriteSource<NS_DIRECTORY::CContactBroadSoftModel>(data, SourceIndexOf(strClickAction));
}

bool CBroadSoftDirectoryController::GetBroadSoftDataByAccountId(BroadSoftDirectoryData* pData, int nIndex) const
{
    return m_pModel && m_pModel->GetBroadSoftDataByIndex(pData, nIndex);
}

void CBroadSoftDirectoryController::SetBroadSoftDataByAccountId(int nIndex, const BroadSoftDirectoryData& data)
{
    if (m_pModel)
        m_pModel->SetBroadSoftDataByIndex(nIndex, data);
}

bool CBroadSoftCallLogController::GetCallLogById(BroadSoftDirectoryData* pData, int nIndex) const
{
    return m_pModel && ReadSource<NS_CALLLOG::CBSCallLogModel>(pData, nIndex);
}

void CBroadSoftCallLogController::SetCallLogById(const BroadSoftDirectoryData& data, int nIndex)
{
    WriteSource<NS_CALLLOG::CBSCallLogModel>(data, nIndex);
}

bool CBroadSoftCallLogController::GetCallLogByClickAction(BroadSoftDirectoryData* pData,
                                                          const std::string& strClickAction) const
{
    return GetCallLogById(pData, SourceIndexOf(strClickAction));
}

void CBroadSoftCallLogController::SetCallLogByClickAction(const BroadSoftDirectoryData& data,
                                                          const std::string& strClickAction)
{
    SetCallLogById(data, SourceIndexOf(strClickAction));
}

template class CPageController<CBroadSoftDirectoryController, CBroadSoftDirectoryModel>;
template class CPageController<CBroadSoftCallLogController, CBroadSoftCallLogModel>;

} // namespace NS_SETTING
