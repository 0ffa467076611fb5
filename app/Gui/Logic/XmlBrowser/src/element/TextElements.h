/*
 * Lets the submit action of a text page open the link in the page's attr.doneAction and passes
 * other actions to the base class. A Data type used with the template must have that member.
 */
#pragma once

#include "ElementBase.h"

/// A page to look at, whose OK key opens its doneAction.
template <class Data>
class CElementWithDoneAction : public CElementHaveUIBase
{
public:
    using CElementHaveUIBase::CElementHaveUIBase;

    bool OnAction(XB_ACTION_TYPE eAction, void* pData, bool& bRedraw) override
    {
        if (eAction != XB_ACTION_SUBMIT)
            return CElementHaveUIBase::OnAction(eAction, pData, bRedraw);

        ProcessLegalURL(_GetXData<Data>().attr.doneAction);
        return true;
    }
};

using CElementTextScreen = CElementWithDoneAction<XBTextScreenData>;
using CElementFormattedText = CElementWithDoneAction<XBFormattedTextData>;
