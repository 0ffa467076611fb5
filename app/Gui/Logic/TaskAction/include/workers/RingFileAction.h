#pragma once

#include <workers/TaskAction.h>

#include <string>

namespace NS_TA
{

/// Finds the ring that a call's Alert-Info asks for: one of the phone's own, when the distinctive-ring table has
/// the text, or else the file at the URL. It only reads.
class CRingFileAction : public CTaskAction
{
public:
    static constexpr int kNoRingIndex = -1;

    explicit CRingFileAction(const std::string& strUrl) : CTaskAction(TA_REQUEST_RING_FILE), m_strUrl(strUrl) {}

    bool Exec() override;

    /// The Alert-Info text to look up in the table.
    void SetExtraInfo(const std::string& strExtraInfo) { m_strExtraInfo = strExtraInfo; }

    /// The "Ringer" of the table entry that matched, or kNoRingIndex.
    int GetRingIndex() const { return m_nRingIndex; }
    /// The downloaded file; empty when an entry matched or nothing was found.
    std::string GetLocalSavedPath() const { return m_strSavedPath; }

private:
    std::string m_strExtraInfo;
    std::string m_strUrl;
    std::string m_strSavedPath;
    int m_nRingIndex = kNoRingIndex;
};

} // namespace NS_TA

extern "C"
{
    /// Null for a null URL.
    NS_TA::CRingFileAction* TaskAction_CreateRingFileAction(const char* pszUrl);
    /// Drops the creator's reference and gives the number left; 0 for null.
    int TaskAction_DestroyRingFileAction(NS_TA::CTaskAction* pAction);
}
