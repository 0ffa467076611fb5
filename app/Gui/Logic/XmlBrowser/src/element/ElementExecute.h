#pragma once

#include "ElementBase.h"

/// Runs a list of URIs.
class CElementExecute : public CElementBase
{
public:
    using CElementBase::CElementBase;

    /// With a beep it holds the GUI thread for half a second first.
    void AfterCreate() override;
};
