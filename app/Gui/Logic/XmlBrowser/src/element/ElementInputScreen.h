#pragma once

#include "ElementBase.h"

/// A form, submitted as the query of the page's URL.
class CElementInputScreen : public CElementHaveUIBase
{
public:
    using CElementHaveUIBase::CElementHaveUIBase;

    /// Answers false to a submit, although it carries it out.
    bool OnAction(XB_ACTION_TYPE eAction, void* pData, bool& bRedraw) override;

private:
    void Submit(const XBInputValues& values) const;
    /// Both are empty for an index out of range.
    std::string GetParamByIndex(int nIndex) const;
    std::string GetSelectionByFocus(int nIndex) const;
};
