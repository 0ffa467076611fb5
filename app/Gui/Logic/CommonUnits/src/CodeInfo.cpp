#include <sundry/CodeInfo.h>

namespace
{

bool StoreCode(const char* pCode, std::string& strCode, bool& bPending)
{
    if (pCode == nullptr || strCode == pCode)
        return false;

    strCode = pCode;
    bPending = true;
    return true;
}

} // namespace

bool CCodeInfo::SetOnCode(const char* pCode)
{
    return StoreCode(pCode, m_strOnCode, m_bNeedSendOn);
}

bool CCodeInfo::SetOffCode(const char* pCode)
{
    return StoreCode(pCode, m_strOffCode, m_bNeedSendOff);
}

const char* CCodeInfo::GetSendOffCode() const
{
    return (m_strOffCode.empty() ? m_strSentOffCode : m_strOffCode).c_str();
}

void CCodeInfo::SetSendFlag(int bOn)
{
    m_bNeedSendOff = true;
    if (bOn != 0)
        m_bNeedSendOn = true;
}

void CCodeInfo::CleanSendFlag()
{
    m_bNeedSendOn = false;
    m_bNeedSendOff = false;
}

bool CCodeInfo::NeedSendOn() const
{
    return m_bNeedSendOn && !m_strOnCode.empty();
}

bool CCodeInfo::NeedSendOff() const
{
    return m_bNeedSendOff && *GetSendOffCode() != '\0';
}

void CCodeInfo::OnSendOnCode()
{
    m_strSentOffCode = m_strOffCode;
    m_bNeedSendOn = false;
    m_bNeedSendOff = true;
}

void CCodeInfo::OnSendOffCode()
{
    m_strSentOffCode.clear();
    m_bNeedSendOff = false;
}
