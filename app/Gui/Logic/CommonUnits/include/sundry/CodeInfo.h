#pragma once

#include <string>

/// The on and off code of one feature, and which of them the server has yet to hear.
class CCodeInfo
{
public:
    /// Stores a new code and marks it pending. False, and no change, for null or the code already stored.
    bool SetOnCode(const char* pCode);
    bool SetOffCode(const char* pCode);
    const char* GetOnCode() const { return m_strOnCode.c_str(); }
    const char* GetOffCode() const { return m_strOffCode.c_str(); }
    /// The off code or, if that was emptied while the feature was on, the one that went with the last on code.
    const char* GetSendOffCode() const;

    /// Marks the off code pending and, unless bOn is 0, the on code too.
    void SetSendFlag(int bOn);
    void CleanSendFlag();
    /// Pending and not empty.
    bool NeedSendOn() const;
    bool NeedSendOff() const;

    void OnSendOnCode();
    void OnSendOffCode();

private:
    std::string m_strOnCode;
    std::string m_strOffCode;
    bool m_bNeedSendOn = false;
    bool m_bNeedSendOff = false;
    std::string m_strSentOffCode;
};
