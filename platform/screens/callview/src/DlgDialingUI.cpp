#include "DlgDialingUI.h"

#include "CallCard.h"

#include <callcore/CallInfo.h>
#include <contactsview/DirectoryUI.h>
#include <ime/Ime.h>
#include <lines/AccountManager.h>
#include <lines/Lines.h>
#include <paramdb/ConfigParser.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/WidgetStyle.h>

#include <QLineEdit>
#include <QSignalBlocker>

namespace
{
constexpr int FONT_NUMBER = 24;
constexpr int FIELD_HEIGHT = 40;

struct Purpose
{
    const char* pszTitle;
    const char* pszConfirm;
};

/// By DIAL_TYPE.
constexpr Purpose PURPOSES[] = {
    {"Dial", SEND_SOFTKEY_LABEL},
    {"Dial", SEND_SOFTKEY_LABEL},
    {"Forward to", "Forward"},
    {"Transfer to", SEND_SOFTKEY_LABEL},
    {"Conference with", SEND_SOFTKEY_LABEL},
    {"Pick Up", "Pick Up"},
    {"Park on", "Park"},
    {"Retrieve from", "Retrieve"},
};

/// The usable account after this one, round the end; the same when there is no other.
int NextAccountID(int iAccountID)
{
    std::list<CAccount> listAccounts;
    if (!CAccountManager::GetInstance()->GetValidAccountList(listAccounts))
        return iAccountID;

    for (const CAccount& account : listAccounts)
    {
        if (account.GetAccountId() > iAccountID)
            return account.GetAccountId();
    }
    return listAccounts.front().GetAccountId();
}
} // namespace

CDlgDialingUI::CDlgDialingUI() : m_pEdit(new QLineEdit(m_pCard))
{
    SetLineEditStyle(m_pEdit);
    setFontStyle(FONT_NUMBER, FONT_WEIGHT_BOLD, m_pEdit);
    m_pEdit->setFixedHeight(FIELD_HEIGHT);
    m_pEdit->setMaxLength(static_cast<int>(MAX_NUMBER_LENGTH));
    m_pCard->SetField(m_pEdit);
    m_pEdit->setFocus();

    qInstallIME(m_pEdit, IME_DIGITS_FIRST);
    SelectConfiguredInput();
    connect(m_pEdit, &QLineEdit::textChanged, this, &CDlgDialingUI::OnTextEdited);
}

void CDlgDialingUI::Clear()
{
    CTalkDialog::Clear();
    m_suggestions.Forget();
    m_iChosenTarget = 0;

    const QSignalBlocker blocker(m_pEdit);
    InputPreeditContent(m_pEdit);
    m_pEdit->clear();
    SelectConfiguredInput();
    m_pEdit->setFocus();
}

/// The first of the installed methods, unless the settings name another.
void CDlgDialingUI::SelectConfiguredInput()
{
    SetCurrentInputMethod(m_pEdit, EDIT_TYPE_ANY);
    SetCurrentInputMethod(m_pEdit, toQString(configParser_GetConfigString(cfg::DialingIMEName)));
}

std::string CDlgDialingUI::GetText() const
{
    return m_pEdit->text().toStdString();
}

void CDlgDialingUI::Fill(const void* pRecord)
{
    const DataDial& data = *static_cast<const DataDial*>(pRecord);
    const CCallInfo& call = *data.pCallInfo;
    const bool bEmpty = data.strNumber.empty();
    if (data.strNumber != GetText())
    {
        const QSignalBlocker blocker(m_pEdit);
        m_pEdit->setText(toQString(data.strNumber));
    }

    SetTitle(PURPOSES[data.eType].pszTitle);
    const bool bAboutCall = data.eType == DIAL_TYPE_FORWARD || data.eType == DIAL_TYPE_PARK;
    const QString strAccount = call.m_pSipAccount != nullptr ? toQString(call.m_pSipAccount->GetLabel()) : QString();
    m_pCard->SetHeading({}, bAboutCall ? NameOfParty(call) : strAccount);
    m_pCard->SetRemark(data.bTLS ? Translate("Encrypted") : QString());
    ShowOtherCalls();

    BindKey(PHONE_KEY_OK, AfterSuggestion(Action(TALK_ACTION_CONFIRM)));
    OfferSuggestions(data);
    if (data.eType == DIAL_TYPE_TRANSFER)
        OfferTransfer(data);
    if (data.eType == DIAL_TYPE_FORWARD)
        BindKey(PHONE_KEY_TRANSFER, AfterSuggestion(Action(TALK_ACTION_CONFIRM)));
    if (data.eType == DIAL_TYPE_CONFERENCE)
        BindKey(PHONE_KEY_CONFERENCE, AfterSuggestion(Action(TALK_ACTION_CONFERENCE)));

    // The number picked there is dialled on this screen. An empty park entry means the phone's own extension.
    const Command openDirectory = [] { DM_EnterSources(false); };
    if (!IsKeypadLocked())
        BindKey(PHONE_KEY_PHONEBOOK, openDirectory);
    if (!bEmpty || data.eType == DIAL_TYPE_PARK)
        AddSoftKey(PURPOSES[data.eType].pszConfirm, AfterSuggestion([this] { Confirm(); }));
    else if (!IsKeypadLocked())
        AddSoftKey("Directory", openDirectory);
    if (bEmpty || data.eType != DIAL_TYPE_TRANSFER)
        m_vecSoftKey.emplace_back(QString(), SOFTKEY_ACTION_IME);
    if (!bEmpty)
        m_vecSoftKey.emplace_back(QString(), SOFTKEY_ACTION_DELETE);

    if (!bAboutCall)
        BindKey(PHONE_KEY_REDIAL, Action(TALK_ACTION_REDIAL));
    if (bEmpty && data.eType == DIAL_TYPE_NORMAL && !IsKeypadLocked())
        OfferFeatures(call);
    AddExitKey("Cancel", Action(TALK_ACTION_CANCEL));
}

/// Before anything is typed, only a plain call gets suggestions. A locked phone shows nobody's number.
void CDlgDialingUI::OfferSuggestions(const DataDial& data)
{
    if (IsKeypadLocked() || (data.strNumber.empty() && data.eType != DIAL_TYPE_NORMAL))
        return m_suggestions.Stop();

    m_suggestions.Follow(data.strNumber);
    BindKey(PHONE_KEY_UP, [this] { m_suggestions.MoveMark(-1); });
    BindKey(PHONE_KEY_DOWN, [this] { m_suggestions.MoveMark(1); });
}

/// The command, run with the marked suggestion, if there is one, in place of what was typed.
CTalkDialog::Command CDlgDialingUI::AfterSuggestion(Command command)
{
    return [this, command = std::move(command)] {
        if (const std::optional<std::string> number = m_suggestions.GetMarkedNumber())
            m_pEdit->setText(toQString(*number));
        command();
    };
}

/// With a number typed the call goes there; without, to the chosen one of the other calls.
void CDlgDialingUI::OfferTransfer(const DataDial& data)
{
    std::vector<int> vecCallIDs;
    QStringList listTargets;
    if (data.strNumber.empty())
    {
        for (const CCallInfo* pTarget : data.listTransferTargets)
        {
            vecCallIDs.push_back(pTarget->m_iCallID);
            listTargets << NameOfParty(*pTarget);
        }
        ShowChoice(listTargets, m_iChosenTarget);
    }
    if (data.strNumber.empty() && vecCallIDs.empty())
        return;

    const Command transfer =
        AfterSuggestion(Action(TALK_ACTION_TRANSFER, vecCallIDs.empty() ? 0 : vecCallIDs[m_iChosenTarget]));
    AddSoftKey("Transfer", transfer);
    BindKey(PHONE_KEY_TRANSFER, transfer);
}

void CDlgDialingUI::OfferFeatures(const CCallInfo& call)
{
    const int iAccountID = call.GetAccountID();
    BindKey(PHONE_KEY_MESSAGE, Action(TALK_ACTION_VOICE_MAIL));
    if (const int iNext = NextAccountID(iAccountID); iNext != iAccountID)
        AddSoftKey("Line", Action(TALK_ACTION_CHANGE_ACCOUNT, iNext));
    if (!acc_GetPickupCodeByType(iAccountID, PICKUP_DIRECTED).empty())
        AddSoftKey("Pick Up", Action(TALK_ACTION_DIRECTED_PICKUP));
    if (!acc_GetPickupCodeByType(iAccountID, PICKUP_GROUP).empty())
        AddSoftKey("Group Pick", Action(TALK_ACTION_GROUP_PICKUP));
    if (configParser_GetConfigInt(cfg::BSFTActive) != 0)
        AddSoftKey("Retrieve", Action(TALK_ACTION_RETRIEVE_PARK));
}

void CDlgDialingUI::OnTextEdited()
{
    std::string strText = GetText();
    Send(TALK_ACTION_TEXT_CHANGE, 0, 0, &strText);
    // The call logic does not refresh for a change of text, but the soft keys depend on it.
    Refresh();
}

void CDlgDialingUI::Confirm()
{
    std::string strLabel = SEND_SOFTKEY_LABEL;
    Send(TALK_ACTION_KEY_PRESS, PHONE_KEY_SOFT1, 0, strLabel.data());
    Send(TALK_ACTION_CONFIRM);
}

bool CDlgDialingUI::OnAction(const QString& strAction)
{
    if (strAction == SOFTKEY_ACTION_DELETE)
        Send(TALK_ACTION_KEY_PRESS, PHONE_KEY_DELETE);
    else if (strAction == SOFTKEY_ACTION_IME)
        Send(TALK_ACTION_KEY_ACTIVITY);
    return CTalkDialog::OnAction(strAction);
}

void CDlgDialingUI::OnCovered(bool bCovered)
{
    Send(TALK_ACTION_INPUT_STATE, !bCovered);
}
