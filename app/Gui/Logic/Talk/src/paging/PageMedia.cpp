#include "paging/PageMedia.h"

#include <callcore/CallFunctions.h>
#include <callcore/CallInfo.h>

#include <board/Network.h>
#include <misc/CharField.h>
#include <paramdb/ConfigParser.h>

#include <algorithm>

namespace
{

constexpr char LOOPBACK_ADDRESS[] = "127.0.0.1";
constexpr char ANY_ADDRESS[] = "0.0.0.0";

struct Codec
{
    int iPayload;
    const char* pszName;
};

constexpr Codec DEFAULT_CODEC = {9, "G722"};
constexpr Codec CODECS[] = {
    {0, "PCMU"},  {2, "G726-32"},    {4, "G723_53"},   {8, "PCMA"},      DEFAULT_CODEC,
    {18, "G729"}, {97, "iLBC_13_3"}, {102, "G726-24"}, {104, "G726-40"}, {112, "G726-16"},
};

const char* GetCodecNameByID(int iPayload)
{
    for (const Codec& codec : CODECS)
    {
        if (codec.iPayload == iPayload)
            return codec.pszName;
    }
    return DEFAULT_CODEC.pszName;
}

int GetCodecIDByName(const std::string& strName)
{
    for (const Codec& codec : CODECS)
    {
        if (strName == codec.pszName)
            return codec.iPayload;
    }
    return DEFAULT_CODEC.iPayload;
}

std::string OwnAddressOr(const char* pszFallback)
{
    std::string strAddress;
    return netGetWanIP(strAddress) ? strAddress : pszFallback;
}

int ReadPort(const char* pszKey)
{
    return std::clamp<int>(configParser_GetConfigInt(pszKey), 0, UINT16_MAX);
}

void Attach(CCallInfo& call, PAGING_PARAM_T page)
{
    CopyToField(page.local_ip_address, OwnAddressOr(LOOPBACK_ADDRESS));
    call.m_pPagingParam = std::make_unique<PAGING_PARAM_T>(page);
}

} // namespace

void CPageMedia::LoadPorts()
{
    m_iMinRtpPort = m_iNextRtpPort = ReadPort(cfg::MinRTPPort);
    m_iMaxRtpPort = ReadPort(cfg::MaxRTPPort);
    m_iDtmfPayload = configParser_GetConfigInt(cfg::DTMFPayload);
}

void CPageMedia::LoadCodec()
{
    // The transport's field has room for no more, and the voice service is to get the same name.
    constexpr size_t MAX_CODEC_NAME_LENGTH = sizeof(PAGING_PARAM_T::codecName) - 1;
    m_strPageOutCodec = configParser_GetConfigString(cfg::PayloadType).substr(0, MAX_CODEC_NAME_LENGTH);
}

int CPageMedia::GetRtpPort()
{
    // Each stream takes an even port and, for RTCP, the one after it.
    const int iPort = m_iNextRtpPort;
    m_iNextRtpPort = iPort + 2 > m_iMaxRtpPort ? m_iMinRtpPort : iPort + 2;
    return iPort;
}

void CPageMedia::SetVoiceParam(CCallInfo& call, const std::string& strCodec)
{
    VOICE_PARAM& voice = call.m_tVPMParam = {};
    CopyToField(voice.local_ip, OwnAddressOr(ANY_ADDRESS));
    voice.audio_local_rtp_port = GetRtpPort();
    voice.audio_local_rtcp_port = voice.audio_local_rtp_port + 1;
    CopyToField(voice.audio_remote_ip, LOOPBACK_ADDRESS);
    voice.audio_remote_rtp_port = GetRtpPort();
    voice.audio_remote_rtcp_port = voice.audio_remote_rtp_port + 1;

    // There is no video, yet the voice service is used to RTCP ports one above the RTP ports.
    voice.video_local_rtcp_port = voice.video_remote_rtcp_port = 1;

    CopyToField(voice.audio_encode_codec, strCodec);
    CopyToField(voice.audio_decode_codec, strCodec);
    voice.audio_encode_payload = voice.audio_decode_payload = GetCodecIDByName(strCodec);
    voice.dtmf_payload = m_iDtmfPayload;
    PrintVoice(&voice);
}

void CPageMedia::SetForPageIn(CCallInfo& call, PAGING_PARAM_T page)
{
    if (page.codecName[0] == '\0')
        CopyToField(page.codecName, GetCodecNameByID(page.payload));
    SetVoiceParam(call, page.codecName);

    page.paging_in = 1;
    page.localPort = call.m_tVPMParam.audio_local_rtp_port;
    page.secondPort = call.m_tVPMParam.audio_remote_rtp_port;
    Attach(call, page);
}

void CPageMedia::SetForPageOut(CCallInfo& call, const PageGroup& group)
{
    SetVoiceParam(call, m_strPageOutCodec);

    PAGING_PARAM_T page{};
    page.payload = GetCodecIDByName(m_strPageOutCodec);
    CopyToField(page.codecName, m_strPageOutCodec);
    group.WriteTo(page);
    page.localPort = call.m_tVPMParam.audio_remote_rtp_port;
    Attach(call, page);
}
