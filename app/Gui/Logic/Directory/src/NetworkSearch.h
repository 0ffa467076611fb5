// What the incremental searches of the remote phone book and the hosted directory share.
#pragma once

#include <misc/PagedList.h>

#include <string>

namespace NS_DIRECTORY
{

enum class KeyKind
{
    None,
    Keypad, ///< matches numbers, and names spelt in keypad digits
    Text,   ///< matches names only
};

inline bool IsOneCharacterLonger(const std::string& strKey, const std::string& strLastKey)
{
    return !strLastKey.empty() && strKey.size() == strLastKey.size() + 1 && strKey.starts_with(strLastKey);
}

/// Appends the hits inside the window and gives the number of all. Hits without a name are neither shown nor counted.
template <class Hit>
int CopyNamedHits(const std::list<Hit>& hits, PageWindow window, std::list<Hit>& page)
{
    int nCount = 0;
    for (const Hit& hit : hits)
    {
        if (!hit.strName.empty() && window.Contains(nCount++))
            page.push_back(hit);
    }
    return nCount;
}

} // namespace NS_DIRECTORY
