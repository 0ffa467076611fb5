#pragma once

#include "ElementBase.h"

/// Choosing an item opens its page; the hook, the hands-free key and a line key dial its number.
class CElementTextMenu : public CElementHaveUIBase
{
public:
    using CElementHaveUIBase::CElementHaveUIBase;

    bool OnAction(XB_ACTION_TYPE eAction, void* pData, bool& bRedraw) override;

private:
    /// Null without an index too.
    const MenuItem* GetItem(const void* pIndex) const;
    static void Open(const MenuItem& item);
};

/// Choosing an item dials it. The server may offer the entries before and after these as further pages.
class CElementDirectory : public CElementHaveUIBase
{
public:
    using CElementHaveUIBase::CElementHaveUIBase;

    bool OnAction(XB_ACTION_TYPE eAction, void* pData, bool& bRedraw) override;

private:
    const DirMenuItem* GetItem(const void* pIndex) const;
    static void OpenIfGiven(const std::string& strUrl);
};
