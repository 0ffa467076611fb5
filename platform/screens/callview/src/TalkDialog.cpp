#include "TalkDialog.h"

#include "CallCard.h"

#include <audiopath/Voice.h>
#include <callcore/CallInfo.h>
#include <callcore/TalkLogic.h>
#include <padlock/KeyGuard.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/WidgetStyle.h>

namespace
{
const char* NameOfChannel(CHANNEL_MODE eChannel)
{
    switch (eChannel)
    {
    case CHANNEL_HANDSET:
        return "Handset";
    case CHANNEL_HANDFREE:
    case CHANNEL_HANDFREE_MUTED:
    case CHANNEL_HANDFREE_ALT:
        return "Speaker";
    case CHANNEL_HEADSET:
    case CHANNEL_TWO_HEADSET:
        return "Headset";
    case CHANNEL_GROUP:
        return "Group Listening";
    default:
        return "";
    }
}

QString DescribeOtherCall(const SessionBrief& session)
{
    const CCallInfo* pCall = session.pCallInfo;
    if (session.eState == SESSION_PARK_NOTIFY)
        return Translate("Parked Call");
    if (pCall == nullptr || session.bDialing)
        return {};

    const QString strWho = session.eState == SESSION_LOCAL_CONF ? Translate("Conference") : NameOfParty(*pCall);
    const char* pszState = session.bRinging      ? "Incoming"
                           : session.bConnecting ? "Calling"
                           : !session.bTalking   ? "Ended"
                           : session.bOnHold     ? "Hold"
                                                 : "Talking";
    return Translate(pszState) + ": " + strWho;
}
} // namespace

CTalkDialog::CTalkDialog() : m_pCard(new CCallCard(this))
{
    m_nWindowType = WND_TYPE_TALK;
}

void CTalkDialog::Show(const DataLogic2UI& data)
{
    m_iSessionID = data.iSessionID;
    m_vecSoftKey.clear();
    m_mapSoftKeys.clear();
    m_mapKeys = {{PHONE_KEY_CANCEL, Action(TALK_ACTION_CANCEL)}};

    Fill(data.pData);
    UpdateTitleNote();
}

void CTalkDialog::Clear()
{
    Detach();
    m_bCovered = false;
    m_strTitle.clear();
    m_strTitleNote.clear();
    m_vecSoftKey.clear();
    m_mapSoftKeys.clear();
    m_mapKeys.clear();
    m_pCard->Clear();
}

void CTalkDialog::UpdateTitleNote()
{
    const int iFocusedID = talkLogic_GetFocusedSessionID();
    int iCalls = 0;
    int iFocused = -1;
    for (const SessionBrief& session : talkLogic_GetSessions())
    {
        if (session.iSessionID == iFocusedID)
            iFocused = iCalls;
        iCalls += session.bHidden ? 0 : 1;
    }

    m_strTitleNote = Translate(NameOfChannel(voice_GetCurrentChannel()));
    if (iCalls > 1)
        m_strTitleNote += QString("  %1/%2").arg(iFocused + 1).arg(iCalls);
    emit FrameChanged();
}

void CTalkDialog::ShowOtherCalls()
{
    QStringList listRinging;
    QStringList listRest;
    for (const SessionBrief& session : talkLogic_GetSessions())
    {
        if (!session.bHidden && session.iSessionID != m_iSessionID)
            (session.bRinging ? listRinging : listRest) << DescribeOtherCall(session);
    }
    listRest.removeAll(QString());
    m_pCard->SetFooter((listRinging + listRest).join(", "), !listRinging.isEmpty());
}

bool CTalkDialog::Send(TALK_ACTION_TYPE eAction, uintptr_t wParam, intptr_t lParam, void* pData) const
{
    return m_iSessionID != NO_SESSION_ID && talkLogic_UIEvent(m_iSessionID, eAction, wParam, lParam, pData);
}

CTalkDialog::Command CTalkDialog::Action(TALK_ACTION_TYPE eAction, uintptr_t wParam, intptr_t lParam) const
{
    return [=, this] { Send(eAction, wParam, lParam); };
}

bool CTalkDialog::IsKeypadLocked()
{
    return keyGuard_IsEnable() && keyGuard_IsLock() && keyGuard_GetKeyGuardType() == KGT_ALL_KEYS;
}

void CTalkDialog::SetTitle(const char* pszTitle)
{
    m_strTitle = Translate(pszTitle).toStdString();
}

void CTalkDialog::AddSoftKey(const char* pszLabel, Command command)
{
    m_vecSoftKey.emplace_back(Translate(pszLabel), pszLabel);
    m_mapSoftKeys[pszLabel] = std::move(command);
}

void CTalkDialog::AddExitKey(const char* pszLabel, Command command)
{
    constexpr size_t LAST_KEY = SOFTKEY_COUNT - 1;
    m_vecSoftKey.resize(std::max(m_vecSoftKey.size(), LAST_KEY));
    AddSoftKey(pszLabel, std::move(command));

    // "More" takes the last key of each page.
    if (m_vecSoftKey.size() > SOFTKEY_COUNT)
        std::rotate(m_vecSoftKey.begin() + LAST_KEY - 1, m_vecSoftKey.end() - 1, m_vecSoftKey.end());
}

void CTalkDialog::BindCallSwitching()
{
    BindKey(PHONE_KEY_UP, [] { talkLogic_SwitchFocusSession(false); });
    BindKey(PHONE_KEY_DOWN, [] { talkLogic_SwitchFocusSession(true); });
}

void CTalkDialog::ShowChoice(const QStringList& listRows, int& iChosen)
{
    const int iCount = static_cast<int>(listRows.size());
    iChosen = iCount > 0 ? (iChosen + iCount) % iCount : 0;
    m_pCard->SetRows(listRows, iChosen);

    for (const auto& [iKey, iStep] : {std::pair(PHONE_KEY_UP, -1), std::pair(PHONE_KEY_DOWN, 1)})
    {
        BindKey(iKey, [&iChosen, iStep = iStep] {
            iChosen += iStep;
            Refresh();
        });
    }
}

void CTalkDialog::Refresh()
{
    talkLogic_RefreshScreen();
}

void CTalkDialog::OnFocusChanged(bool bFocus)
{
    if (std::exchange(m_bCovered, !bFocus) == bFocus)
        OnCovered(m_bCovered);
}

bool CTalkDialog::OnAction(const QString& strAction)
{
    const auto it = m_mapSoftKeys.find(strAction.toStdString());
    if (it == m_mapSoftKeys.end())
        return false;

    // A copy: the refresh that the command causes rebinds the keys.
    const Command command = it->second;
    command();
    return true;
}

bool CTalkDialog::eventFilter(QObject*, QEvent* pEvent)
{
    const int iKey = GetPressedKey(pEvent);
    if (iKey == 0)
        return false;

    OnKeyActivity(iKey);
    if (voice_IsChannelKey(iKey))
    {
        // These are for the call that has the focus now, even if its screen is not up yet.
        talkLogic_UIEvent(talkLogic_GetFocusedSessionID(), TALK_ACTION_KEY_PRESS, iKey);
        return true;
    }
    if (IsDialPadKey(iKey) || iKey == PHONE_KEY_DELETE)
        return Send(TALK_ACTION_KEY_PRESS, iKey);

    const auto it = m_mapKeys.find(iKey);
    if (it == m_mapKeys.end())
        return false;

    const Command command = it->second;
    command();
    return true;
}
