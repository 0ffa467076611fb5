#pragma once

#include <keypanel/DssKeyBindSession.h>

/// A key that watches another party: BLF, BLF list and intercom.
class CDssKeyBLFBase : public CDssKeyBindSession
{
public:
    /// The party's BLF_STATUS_CODE, together with its mode bits.
    int GetRemoteStatus() const;
    int GetLineID() const { return m_iLineId; }
    std::string GetExtension() const { return m_strExtension; }

protected:
    using CDssKeyBindSession::CDssKeyBindSession;

    std::string m_strExtension;
};
