#pragma once

#include <limits>

namespace NS_DIRECTORY
{

/// Hands out rising group ids, and never one twice.
class CRIdGenerator
{
public:
    /// The next id is the one after this.
    int SetBegin(int nId) { return m_nLastId = nId; }
    /// -1 once the ids are used up.
    int GenId() { return m_nLastId == std::numeric_limits<int>::max() ? -1 : ++m_nLastId; }

private:
    int m_nLastId = -1;
};

} // namespace NS_DIRECTORY
