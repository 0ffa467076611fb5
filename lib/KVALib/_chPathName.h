#pragma once

#include <KVALib/_chString.h>

namespace KVA_FileHelper
{

/// A file path. Copies share their text.
class chPathNameA
{
public:
    chPathNameA() = default;
    explicit chPathNameA(const chString& strPath) : m_strPath(strPath) {}

    /// Joins the two, with a slash unless the folder is empty or ends in one.
    chPathNameA(const chString& strFolder, const chString& strName) : m_strPath(strFolder)
    {
        if (!strFolder.IsEmpty() && !strFolder.view().ends_with('/'))
            m_strPath += '/';
        m_strPath += strName;
    }

    const chString& GetPath() const { return m_strPath; }

private:
    chString m_strPath;
};

} // namespace KVA_FileHelper
