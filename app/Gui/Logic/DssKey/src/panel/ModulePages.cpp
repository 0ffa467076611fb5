#include <keypanel/DssKeyModule.h>

#include <algorithm>

namespace
{

bool HasFunction(const DssKeyLogicData& data)
{
    return data.eKeyType > DT_NA && data.eKeyType < DT_COUNT;
}

} // namespace

void CDssKeyModule::SetPerPageCount(int nCount)
{
    m_iPageSize = nCount < 0 ? GetAllDsskeyNum() : nCount;
    CorrectActualPagePageCount();
}

void CDssKeyModule::CorrectActualPagePageCount()
{
    const bool bNeedsPageButton = m_eModuleType == DMT_LINEKEY && HasPosition(m_iPageSize) &&
                                  std::any_of(m_vecKeyData.begin() + m_iPageSize, m_vecKeyData.end(), HasFunction);
    m_iPerPageCount = bNeedsPageButton ? m_iPageSize - 1 : m_iPageSize;
}

bool CDssKeyModule::QueryLockType(int nPosition, int* pLockType) const
{
    if (!HasPosition(nPosition))
        return false;

    if (pLockType != nullptr)
        *pLockType = m_vecKeyData[nPosition].iLockType;
    return true;
}

int CDssKeyModule::QueryDsskeyLocalPage(int nKeyId, int* pLockType) const
{
    return m_iPerPageCount >= 1 && QueryLockType(nKeyId, pLockType) ? nKeyId / m_iPerPageCount + 1 : -1;
}

int CDssKeyModule::QueryIsFloatDssKey(int nPosition, int* pLockType) const
{
    if (!HasPosition(nPosition) || m_vecKeyData[nPosition].iLockType != DSSKEY_LOCK_FLOAT)
        return -1;

    QueryLockType(nPosition, pLockType);
    return QueryDsskeyLocalPage(nPosition, nullptr);
}

int CDssKeyModule::QueryLockDssKey(int nKeyId, int* pLockType) const
{
    return QueryLockType(nKeyId, pLockType) ? queryDssKeyLockTypeByIndex(DSSKEY_LOCK_LOCKED, nKeyId) : -1;
}

/// Looks at the same place on this page and the earlier ones, nearest first, and then on the later ones.
int CDssKeyModule::queryDssKeyLockTypeByIndex(int nLockType, int nPosition) const
{
    if (m_iPerPageCount < 1)
        return -1;

    const int nPageStep = std::min(m_iPerPageCount, GetAllDsskeyNum());
    for (const int nStep : {-nPageStep, nPageStep})
    {
        for (int nOther = nPosition; HasPosition(nOther); nOther += nStep)
        {
            if (m_vecKeyData[nOther].iLockType == nLockType)
                return nOther;
        }
    }
    return -1;
}

int CDssKeyModule::GetMaxVaildDsskeyIndex() const
{
    if (m_vecKeyData.empty())
        return 0;

    int nPosition = GetAllDsskeyNum() - 1;
    while (nPosition >= 0 && m_vecKeyData[nPosition].eKeyType == DT_NA)
        --nPosition;
    return nPosition;
}

int CDssKeyModule::GetValidDssKeyNum() const
{
    return static_cast<int>(std::count_if(m_vecKeyData.begin(), m_vecKeyData.end(), HasFunction));
}
