#pragma once

#include <diversion/Forward.h>
#include <sundry/CodeInfo.h>

#include <string>

/// The state of one kind of forward.
struct FWDElem
{
    bool m_bOn = false;
    std::string m_strTarget;
    CCodeInfo m_codes;
    int m_nRingCount = -1; ///< Set for FWD_NO_ANSWER only.
};
