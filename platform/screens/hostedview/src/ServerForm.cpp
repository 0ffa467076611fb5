#include "ServerForm.h"

#include <hostedfeatures/CallControlApi.h>
#include <hostedrequests/XSIActionCmdBase.h>
#include <kva/Timer.h>

namespace
{

constexpr int MAX_NUMBER_LENGTH = 32;
/// An answer that cannot be understood brings no notification, so the form does not wait for ever.
constexpr int ANSWER_TIMEOUT_MS = 30'000;
constexpr char NO_USABLE_ANSWER[] = "No usable answer";

/// Owned by the callbacks of its page.
class CServerFormState : public std::enable_shared_from_this<CServerFormState>
{
public:
    explicit CServerFormState(ServerForm spec) : m_spec(std::move(spec)) {}

    void Open();

private:
    enum class Phase
    {
        Loading,
        Unavailable,
        Editing,
        Saving,
    };

    std::vector<FormField> Fields() const;
    void Save();
    void Await(Phase ePhase);
    void Settle(Phase ePhase);
    bool IsWaiting() const { return m_ePhase == Phase::Loading || m_ePhase == Phase::Saving; }

    void OnRead();
    void OnSaved();
    void OnFailure(const std::string& strReason);
    void OnClosed();

    const ServerForm m_spec;
    CFormPage* m_pForm = nullptr;
    Phase m_ePhase = Phase::Editing;
    std::string m_strStatus = Pages_Translate("Loading...");
    chThreadTimer m_answerTimer;
};

void CServerFormState::Open()
{
    if (m_spec.fnQuery)
        Await(Phase::Loading);

    const auto pSelf = shared_from_this();
    FormSpec form = {.strTitle = m_spec.strTitle, .fnFields = [pSelf] { return pSelf->Fields(); }};
    if (m_spec.fnSend)
    {
        form.fnSave = [pSelf](CFormPage&) {
            pSelf->Save();
            return false;
        };
    }

    m_pForm = &Pages_OpenForm(std::move(form));
    m_pForm->Listen(m_spec.uReadNotification, [pSelf](msgObject&) { pSelf->OnRead(); });
    m_pForm->Listen(m_spec.uSavedNotification, [pSelf](msgObject&) { pSelf->OnSaved(); });
    m_pForm->Listen(m_spec.uFailureNotification, [pSelf](msgObject& msg) {
        pSelf->OnFailure(DescribeRequestError((msg.*pSelf->m_spec.pfnErrorCode)()));
    });
    m_pForm->OnClose([pSelf] { pSelf->OnClosed(); });

    if (m_spec.fnQuery)
        m_spec.fnQuery();
}

std::vector<FormField> CServerFormState::Fields() const
{
    if (m_ePhase == Phase::Loading || m_ePhase == Phase::Unavailable)
        return {InfoField("Server", m_strStatus)};
    return m_spec.fnFields();
}

void CServerFormState::Save()
{
    if (m_ePhase != Phase::Editing || !m_spec.fnSend(*m_pForm))
        return;

    Await(Phase::Saving);
    m_pForm->SetPageTitle(Pages_Translate("Saving..."));
}

void CServerFormState::Await(Phase ePhase)
{
    m_ePhase = ePhase;
    m_answerTimer.SetSingleShot(ANSWER_TIMEOUT_MS, [this] {
        m_spec.fnCancel();
        OnFailure(Pages_Translate(NO_USABLE_ANSWER));
    });
}

void CServerFormState::Settle(Phase ePhase)
{
    m_ePhase = ePhase;
    m_answerTimer.KillTimer();
}

void CServerFormState::OnRead()
{
    if (m_ePhase != Phase::Loading)
        return;

    if (m_spec.fnFields().empty())
    {
        OnFailure(Pages_Translate(NO_USABLE_ANSWER));
        return;
    }
    Settle(Phase::Editing);
    m_pForm->Reload();
}

void CServerFormState::OnSaved()
{
    if (m_ePhase != Phase::Saving)
        return;

    Settle(Phase::Editing);
    m_pForm->Close();
}

void CServerFormState::OnFailure(const std::string& strReason)
{
    if (m_ePhase == Phase::Loading)
    {
        Settle(Phase::Unavailable);
        m_strStatus = strReason;
        m_pForm->Reload();
    }
    else if (m_ePhase == Phase::Saving)
    {
        Settle(Phase::Editing);
        m_pForm->SetPageTitle(Pages_Translate(m_spec.strTitle));
        Pages_ShowNote(Pages_Translate("Save failed") + ": " + strReason);
    }
}

void CServerFormState::OnClosed()
{
    if (IsWaiting())
        m_spec.fnCancel();
    Settle(Phase::Unavailable);
}

} // namespace

void OpenServerForm(ServerForm spec)
{
    std::make_shared<CServerFormState>(std::move(spec))->Open();
}

std::string DescribeRequestError(int nError)
{
    if (nError == XSI_ERROR_NO_NETWORK)
        return Pages_Translate("Network unavailable");

    std::string strText;
    CXSIActionCmdBase::GetFailCodeString(strText, static_cast<NS_TA::TaskActionErrorType>(nError));
    return Pages_Translate(strText) + " (" + std::to_string(nError) + ')';
}

FormField HostedNumberField(std::string strId, std::string strCaption, std::string strValue)
{
    return TextField(std::move(strId), std::move(strCaption), std::move(strValue), EDIT_TYPE_PHONE_NUMBER)
        .MaxLength(MAX_NUMBER_LENGTH);
}

bool CheckHostedNumber(CFormPage& form, const std::string& strId)
{
    const std::string strNumber = form.Text(strId);
    return strNumber.empty() || !form.IsChanged(strId) ||
           BWCallControl_CheckPhoneNumberValid(strNumber.c_str(), MAX_NUMBER_LENGTH) ||
           form.Refuse("Invalid number", strId);
}
