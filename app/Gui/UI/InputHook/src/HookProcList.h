#pragma once

#include <algorithm>
#include <list>

inline constexpr int LOG_MODULE_INPUT_HOOK = 45;

/// Hook procedures in the order of registration.
template <class Proc>
class CHookProcList
{
public:
    /// 1 when it was there already, otherwise 0.
    int RegisterHookProc(Proc pfnProc)
    {
        if (Contains(pfnProc))
            return 1;
        if (pfnProc != nullptr)
            m_listProcs.push_back(pfnProc);
        return 0;
    }

    /// 1 when it was there, otherwise 0.
    int UnRegisterHookProc(Proc pfnProc) { return static_cast<int>(m_listProcs.remove(pfnProc)); }

protected:
    /// Stops at the first procedure for which `visit` is true. A procedure may remove itself or others meanwhile.
    template <class Visitor>
    bool VisitProcs(Visitor visit) const
    {
        const std::list<Proc> listProcs = m_listProcs;
        return std::any_of(listProcs.begin(), listProcs.end(),
                           [&](Proc pfnProc) { return Contains(pfnProc) && visit(pfnProc); });
    }

private:
    bool Contains(Proc pfnProc) const
    {
        return std::find(m_listProcs.begin(), m_listProcs.end(), pfnProc) != m_listProcs.end();
    }

    std::list<Proc> m_listProcs;
};
