#pragma once

#include <workers/TaskAction.h>

#include <string>

namespace NS_TA
{

/// An action on one file of the device.
class CFileAction : public CTaskAction
{
public:
    explicit CFileAction(const std::string& strPath) : m_strFilePath(strPath) {}

    bool Exec() override { return IsRead() ? Read() : Write(); }
    virtual bool Read() = 0;
    virtual bool Write() = 0;

    const std::string& GetFilePath() const { return m_strFilePath; }
    void SetFilePath(const std::string& strPath) { m_strFilePath = strPath; }

    /// What was read, up to its first zero byte, or what is to be written. A failed read leaves it as it was.
    const std::string& GetFileContent() const { return m_strFileContent; }
    void SetFileContent(const std::string& strContent) { m_strFileContent = strContent; }

protected:
    TaskActionErrorType LoadFileContent();

private:
    std::string m_strFilePath;
    std::string m_strFileContent;
};

/// Reads or replaces a whole file. An empty file is a failure either way.
class CLocalFileAction : public CFileAction
{
public:
    explicit CLocalFileAction(const std::string& strPath);

    bool Read() override;
    /// Unlike other synchronous actions, a successful write calls its receiver.
    bool Write() override;
};

} // namespace NS_TA

extern "C"
{
    /// Null for a null path.
    NS_TA::CLocalFileAction* TaskAction_CreateLocalFileAction(const char* pszPath);
    /// Drops the creator's reference and gives the number left; 0 for null.
    int TaskAction_DestroyLocalFileAction(NS_TA::CTaskAction* pAction);
}
