#include "DssKeyURL.h"

#include <keypanelview/DssKeyUI.h>
#include <workers/NetworkFileAction.h>

namespace
{

constexpr int ANSWER_SHOWN_MS = 5000;
constexpr int ALTERNATE_MS = 300;
constexpr char HTTP_SCHEME[] = "http://";
/// Every transfer needs a local name, but a check writes nothing.
constexpr char UNUSED_LOCAL_FILE[] = "/tmp/DsskeyURL.txt";

} // namespace

bool CDssKeyURL::OnKeyPress()
{
    if (m_strValue.empty() || m_timerAnswer.IsRunning())
        return false;

    const std::string strUrl =
        m_strValue.find(HTTP_SCHEME) == std::string::npos ? HTTP_SCHEME + m_strValue : m_strValue;
    const auto action = NS_TA::chReferObjectT<NS_TA::CNetworkFileAction>::Adopt(
        TaskAction_CreateNetworkFileAction(UNUSED_LOCAL_FILE, strUrl.c_str()));
    action->SetCheckUrl(true);
    action->SetSync(false);
    action->SetCallback(this);
    // Checks wait in the background; when too many do already, the user learns at once that this one failed.
    if (!TaskAction_ExecAction(action.data()))
        ShowResult(NS_TA::TA_URL_CHECK_FAILED);
    return true;
}

void CDssKeyURL::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    ShowResult(pAction->GetTaskActionErrorType());
}

void CDssKeyURL::ShowResult(NS_TA::TaskActionErrorType eResult)
{
    switch (eResult)
    {
    case NS_TA::TA_NO_ERROR:
        ShowAnswer("Net available", DSS_COLOR_GREEN);
        break;
    case NS_TA::TA_URL_CHECK_NOK:
        ShowAnswer("Net unavailable", DSS_COLOR_RED);
        break;
    case NS_TA::TA_URL_CHECK_FAILED:
    case NS_TA::TA_URL_CHECK_BAD_ANSWER:
    case NS_TA::TA_URL_CHECK_TIMEOUT:
        ShowAnswer("Net unknow", DSS_COLOR_RED);
        m_bRedShown = true;
        m_timerAlternate.Start(ALTERNATE_MS);
        break;
    default:
        break;
    }
}

void CDssKeyURL::ShowAnswer(const char* pszText, DSS_KEY_COLOR_TYPE eColor)
{
    DssKeyLogicData data = MakeDisplayRecord();
    data.strLabel = pszText;
    dsskeyUI_RefreshDsskey(data);

    m_timerAnswer.Start(ANSWER_SHOWN_MS);
    ShowFeatureLight(eColor, DSS_FLUSH_MEDIUM);
}

void CDssKeyURL::EndAnswer()
{
    m_timerAnswer.Stop();
    m_timerAlternate.Stop();
    UpdateStatus(DS_NONE);
    TurnOffLight();
}

bool CDssKeyURL::OnTimer(uintptr_t uTimerId)
{
    if (uTimerId == m_timerAnswer.Id())
    {
        EndAnswer();
        return true;
    }
    if (uTimerId == m_timerAlternate.Id())
    {
        m_bRedShown = !m_bRedShown;
        ShowFeatureLight(m_bRedShown ? DSS_COLOR_RED : DSS_COLOR_GREEN, DSS_FLUSH_MEDIUM);
    }
    return false;
}
