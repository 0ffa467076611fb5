#pragma once

#include "ElementBase.h"

/// Changes settings, by writing a file and asking provisioning to apply it.
class CElementConfig : public CElementBase
{
public:
    using CElementBase::CElementBase;

    void AfterCreate() override;

private:
    void ModifyConfig() const;
};
