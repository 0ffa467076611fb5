#pragma once

#include "paging/PageGroup.h"

class CCallInfo;

/// Describes a page's audio twice: to the voice service, as an ordinary call with a peer on this machine, and to the
/// transport, which is that peer.
class CPageMedia
{
public:
    void LoadPorts();
    void LoadCodec();

    void SetForPageIn(CCallInfo& call, PAGING_PARAM_T page);
    void SetForPageOut(CCallInfo& call, const PageGroup& group);

private:
    int GetRtpPort();
    void SetVoiceParam(CCallInfo& call, const std::string& strCodec);

    int m_iMinRtpPort = 0;
    int m_iMaxRtpPort = 0;
    int m_iNextRtpPort = 0;
    int m_iDtmfPayload = 0;
    std::string m_strPageOutCodec;
};
