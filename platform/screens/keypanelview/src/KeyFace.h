#pragma once

#include <keypanel/DssKeyLogicData.h>
#include <keypanelview/DssKeyUI.h>

#include <array>
#include <optional>

/// Nothing is a dark lamp.
using LampState = std::optional<DssKeyLamp>;

/// What the key library last said about one key.
struct KeyFace
{
    /// False for a position without a function.
    bool IsInUse() const { return data.eKeyType > DT_NA; }
    /// Translated as far as it is our own text.
    std::string GetLabel() const;
    /// A translated word for a state that deserves one; otherwise empty.
    std::string GetStatusText() const;
    /// Whether it is a line that cannot be used now.
    bool IsUnavailable() const;

    DssKeyLogicData data;
    LampState lamp;
    LampState pageMark; ///< for the page button, while the key's page is not shown
    bool bMarkIsForCall = false;
};

using KeyFaces = std::array<KeyFace, DSSKEYINFO::MAX_KEYS_PER_PANEL>;

/// How long a lamp is lit, and then dark; 0 for a steady one.
int GetFlashPhaseMs(DSS_KEY_FLUSH_TYPE eFlush);
