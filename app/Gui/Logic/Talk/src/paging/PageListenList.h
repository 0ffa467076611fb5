#pragma once

#include "paging/PageGroup.h"

#include <vector>

/// A group that the phone listens to.
struct RECPage_Info
{
    int iIndex; ///< the number of its section in the settings, and the priority of its pages
    std::string strLabel;
    PageGroup group;
};

/// Keeps the transport listening to the configured groups. Each port is used once, for the lowest section that has it.
class CPageListenList
{
public:
    /// Follows the settings file. Groups that stay are not interrupted.
    void Reload();
    void Clear();

    /// Null when the phone does not listen there.
    const RECPage_Info* Find(const PageGroup& group) const;

private:
    void ChangeListen(int iIndex);
    void Claim(RECPage_Info wanted);

    std::vector<RECPage_Info> m_vecEntries;
};
