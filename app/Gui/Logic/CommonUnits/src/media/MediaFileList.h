#pragma once

#include <sundry/MediaLists.h>
#include <sundry/PathHider.h>

#include <compare>
#include <string_view>
#include <vector>

namespace NS_CU
{

/// What the four kinds of media list share: the folders that a list file names, and the sorted paths found in them.
///
///     <RootRing>
///         <Folder filter=".wav">
///             <Item path="Resource:" can_read="1" can_write="0"/>
///         </Folder>
///         <Import><Item path="Config:"/></Import>
///     </RootRing>
///
/// The list file is read once; the folders are scanned again by Rebuild.
class CMediaFileList
{
public:
    /// False if a folder could not be read. The others are listed all the same.
    virtual bool Rebuild();

    /// The new position; -1 if the path is empty or already listed.
    int Add(const std::string& strPath);
    /// Deletes the file.
    virtual MEDIA_REMOVE_RESULT Remove(const std::string& strPath);
    /// True also for a path in no folder, which Remove then refuses.
    bool IsCanRemove(const std::string& strPath) const;

    bool IsListed(const std::string& strPath) const;
    bool IsListedAndPresent(const std::string& strPath) const;
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    std::string GetByIndex(int nIndex) const;
    /// The path behind the two characters that rank it: "@_" for the default, "A_" for the first folder of the list
    /// file, "B_" for the second and so on, "Z_" for a path in no folder. The pages of contact images are logged in
    /// this form. "" when there is no such entry.
    std::string GetSortPathByIndex(int nIndex) const;
    void AppendTo(std::list<std::string>& listPath) const;

    const std::string& GetDefault() const { return m_strDefault; }

protected:
    struct Kind
    {
        PHFileType eType;
        const char* pszListFile;
        const char* pszRootElement;
        bool bDefaultIsListed; ///< As the first entry.
    };

    struct ConfigureItem
    {
        std::string strPath; ///< From the root, and ending in '/'.
        bool bCanRead;
        bool bCanWrite;
    };

    CMediaFileList(const Kind& kind, std::string strDefault) : m_strDefault(std::move(strDefault)), m_kind(kind) {}
    virtual ~CMediaFileList() = default;

    /// Without a readable list file the list stays empty, and lacks even its default.
    void MyInit();

    const ConfigureItem* MyFindConfigure(std::string_view path) const;
    /// The last steps of Remove, for a path that is listed.
    MEDIA_REMOVE_RESULT DeleteFromWritableFolder(const std::string& strPath);
    MEDIA_REMOVE_RESULT DeleteFile(const std::string& strPath);

    std::string m_strDefault;
    std::vector<ConfigureItem> m_folders;
    std::string m_strImportFolder = "/";

private:
    /// Ordered by the position of the folder, then by path.
    struct Entry
    {
        int nRank;
        std::string strPath;

        auto operator<=>(const Entry&) const = default;
    };

    bool MyLoadConfigreFile();
    bool MyLoadFolder(const std::string& strFolder);
    int RankOf(std::string_view path) const;

    const Kind m_kind;
    std::string m_strFilter;
    std::vector<Entry> m_entries;
};

} // namespace NS_CU
