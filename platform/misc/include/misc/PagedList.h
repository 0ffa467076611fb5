// A request for one page of a longer list, and the window of positions that it stands for.
#pragma once

#include <misc/Paging.h>

#include <cstddef>
#include <list>
#include <optional>

/// The positions from `nFrom` up to, but without, `nTo`.
struct PageWindow
{
    int nFrom = 0;
    int nTo = 0;

    /// Nothing where CommonAPI_GetFromAndToIndex() refuses.
    static std::optional<PageWindow> Of(int nIndexFrom, int nCount, size_t nSize)
    {
        PageWindow window;
        if (!CommonAPI_GetFromAndToIndex(&window.nFrom, &window.nTo, nIndexFrom, nCount, static_cast<int>(nSize)))
            return std::nullopt;
        return window;
    }

    bool Contains(int nPosition) const { return nPosition >= nFrom && nPosition < nTo; }
};

/// The caller says which rows it wants; the callee appends them and writes the total.
template <class Row>
struct PagedList
{
    std::list<Row> m_listData;
    int m_nIndexFrom = 0;
    int m_nCountToGet = 0; ///< 0 asks for all the rest
    int m_nTotalCount = 0;

    std::optional<PageWindow> WindowIn(size_t nSize) const
    {
        return PageWindow::Of(m_nIndexFrom, m_nCountToGet, nSize);
    }
    void Reset() { *this = {}; }
};
