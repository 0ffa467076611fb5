#pragma once

#include <kva/Message.h>
#include <prefs/PageController.h>

struct CodeInfo
{
    static constexpr int MAX_LENGTH = 99;

    char m_szOnCode[MAX_LENGTH + 1] = {};
    char m_szOffCode[MAX_LENGTH + 1] = {};

    void Reset() { *this = {}; }
};

struct AnonymousCallData
{
    bool m_bAnonymousOn = false;
    bool m_bAnonymousSendCode = false; ///< Saving sends the on code, otherwise the off code.
    bool m_bRejectionOn = false;
    bool m_bRejectSendCode = false;
    CodeInfo m_AnonymousCode;
    CodeInfo m_RejectionCode;

    void Reset() { *this = {}; }
};

namespace NS_SETTING
{

class CAnonymousCallModel;

/// Withholding one's number and refusing anonymous callers, for each line; "line_1" in a click action names line 0.
///
/// The server does both and is told by feature codes. A save sends the codes that the record's choices name; a line
/// that registers again sends those that match its switches.
class CAnonymousCallController : public CPageController<CAnonymousCallController, CAnonymousCallModel>
{
public:
    bool MyInit();
    bool MyFinal();

    bool GetAnonymousCallDataByLineId(AnonymousCallData* pData, int nLineId) const;
    bool GetAnonymousCallDataByClickAction(AnonymousCallData* pData, const std::string& strClickAction) const;
    void SetAnonymousCallDataByLineId(int nLineId, const AnonymousCallData& data);
    void SetAnonymousCallDataByClickAction(const std::string& strClickAction, const AnonymousCallData& data);

    static int OnMessage(msgObject& msg);

private:
    void MyHandleAccountStatusMessage(const msgObject& msg) const;
};

extern template class CPageController<CAnonymousCallController, CAnonymousCallModel>;

} // namespace NS_SETTING
