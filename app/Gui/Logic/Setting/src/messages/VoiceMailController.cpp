#include <prefs/VoiceMailController.h>

#include "Page.h"

#include <audiopath/Voice.h>
#include <callcore/TalkLogic.h>
#include <kva/Clock.h>
#include <kva/Timer.h>
#include <lines/AccountManager.h>
#include <prefsview/SettingUI.h>
#include <sundry/Status.h>

#include <algorithm>

namespace NS_SETTING
{
namespace
{

constexpr unsigned VOICE_MAIL_MESSAGES[] = {ACCOUNT_VOICE_MAIL_CHANGED, TM_TIMER};

constexpr int POPUP_GUARD_MS = 1000;
constexpr int FIRST_TONE_DELAY_MS = 1000;
constexpr int VOICE_MAIL_TONE_MS = 500;

bool HasOpenPopup()
{
    const int nStatus = CommonUnits_GetPopupStatus(PS_VOICE_MAIL);
    return nStatus == POPUP_PENDING || nStatus == POPUP_SHOWN;
}

} // namespace

class CVoiceMailModel
{
public:
    bool GetMailNumberByAccountId(VoiceMailConfigData* pData, int nAccountId) const
    {
        pData->m_strNumber = configParser_GetAccountString(cfg::AccountVoiceMailNumber, nAccountId);
        return true;
    }

    bool GetInfoByAccountId(VoiceMailInfoData* pData, int nAccountId) const
    {
        const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(nAccountId);
        if (pAccount == nullptr)
            return false;

        pData->m_strDisplayName = pAccount->GetDisplayName();
        pData->m_strNumber = configParser_GetAccountString(cfg::AccountVoiceMailNumber, nAccountId);
        pData->m_nLineState = pAccount->GetAccountState();
        pData->m_nUnRead = static_cast<int>(pAccount->GetUnReadVoiceMailCount());
        pData->m_nRead = static_cast<int>(pAccount->GetReadedVoiceMailCount());
        return true;
    }

    bool GetInfoList(VoiceMailInfoListData* pList) const
    {
        for (int nId = 0; nId < USER_ACCOUNT_COUNT; ++nId)
            GetInfoByAccountId(&pList->m_listData.emplace_back(), nId);
        return true;
    }

    bool GetConfigList(VoiceMailConfigListData* pList) const
    {
        for (int nId = 0; nId < USER_ACCOUNT_COUNT; ++nId)
            GetMailNumberByAccountId(&pList->m_listData.emplace_back(), nId);
        return true;
    }

    void SetConfigList(const VoiceMailConfigListData& list)
    {
        auto itEntry = list.m_listData.begin();
        for (int nId = 0; nId < USER_ACCOUNT_COUNT && itEntry != list.m_listData.end(); ++nId, ++itEntry)
            configParser_SetAccountString(cfg::AccountVoiceMailNumber, nId, itEntry->m_strNumber);
    }
};

bool CVoiceMailController::m_bVoicePoping = false;
bool CVoiceMailController::m_bDelayVoiceMailTone = true;

bool CVoiceMailController::MyInit()
{
    for (const unsigned uMessage : VOICE_MAIL_MESSAGES)
        KvaMsgHandler_RegisterMsgHandle(uMessage, uMessage, OnMessage);
    return CPageController::MyInit();
}

bool CVoiceMailController::MyFinal()
{
    for (const unsigned uMessage : VOICE_MAIL_MESSAGES)
        KvaMsgHandler_UnregisterMsgHandle(uMessage, uMessage, OnMessage);
    return CPageController::MyFinal();
}

bool CVoiceMailController::GetInfoList(VoiceMailInfoListData* pList) const
{
    return CanFill(pList) && m_pModel->GetInfoList(pList);
}

bool CVoiceMailController::GetConfigList(VoiceMailConfigListData* pList) const
{
    return CanFill(pList) && m_pModel->GetConfigList(pList);
}

void CVoiceMailController::SetConfigList(const VoiceMailConfigListData& list)
{
    if (m_pModel)
        m_pModel->SetConfigList(list);
}

int CVoiceMailController::GetTotalUnRead() const
{
    VoiceMailInfoListData list;
    GetInfoList(&list);

    // The counts come from a server, so their sum may wrap.
    unsigned uTotal = 0;
    for (const VoiceMailInfoData& info : list.m_listData)
        uTotal += static_cast<unsigned>(info.m_nUnRead);
    return static_cast<int>(uTotal);
}

bool CVoiceMailController::OnMsgKeyPress()
{
    VoiceMailInfoListData list;
    if (!GetInfoList(&list))
        return false;

    const auto itDefault = std::ranges::find(list.m_listData, int{LS_DEFAULT}, &VoiceMailInfoData::m_nLineState);
    if (itDefault != list.m_listData.end())
        SettingUI_VoiceMailCallOut(static_cast<int>(std::distance(list.m_listData.begin(), itDefault)));
    return true;
}

void CVoiceMailController::ClickInfoByIndex(int nAccountId)
{
    VoiceMailInfoData info;
    if (m_pModel && m_pModel->GetInfoByAccountId(&info, nAccountId) && IsRegisteredState(info.m_nLineState) &&
        !info.m_strNumber.empty())
        talkLogic_CallOut(info.m_strNumber, "", nAccountId, nullptr);
}

int CVoiceMailController::OnMessage(msgObject& msg)
{
    if (m_pInst == nullptr)
        return 0;
    if (msg.message != ACCOUNT_VOICE_MAIL_CHANGED)
        return OnTimer(msg);

    m_pInst->OnCountsChanged(msg.wParam != 0);
    return 1;
}

void CVoiceMailController::OnCountsChanged(bool bNewMail) const
{
    const int nTotal = GetTotalUnRead();
    if (nTotal <= 0)
    {
        CommonUnits_RemoveStatus(PS_VOICE_MAIL);
        KvaMsgHandler_NotifyApp(true, SETTING_NOTIFY_VOICE_MAIL, 0, 0);
    }
    else if (bNewMail || (HasOpenPopup() && TakePopupTurn()))
    {
        CommonUnits_AddStatus(PS_VOICE_MAIL, std::to_string(nTotal));
        PlayAlert();
        KvaMsgHandler_NotifyApp(true, SETTING_NOTIFY_VOICE_MAIL, 1, 0);
    }
    else
    {
        if (!HasOpenPopup())
            CommonUnits_RefreshStatus(PS_VOICE_MAIL, std::to_string(nTotal));
        KvaMsgHandler_NotifyApp(false, SETTING_NOTIFY_VOICE_MAIL_COUNT, 0, 0);
    }
}

/// Lines often fail together, and each reports it. Only the first report in a second renews the pop-up.
bool CVoiceMailController::TakePopupTurn()
{
    if (std::exchange(m_bVoicePoping, true))
        return false;

    timerSetThreadTimer(timerIdOf(m_bVoicePoping), POPUP_GUARD_MS);
    return true;
}

void CVoiceMailController::PlayAlert()
{
    if (talkLogic_SessionExist(true) || configParser_GetConfigInt(cfg::EnableVoiceMailTone) == 0)
        return;

    // The first report comes while the phone is still starting, when the voice service may not be listening yet.
    if (m_bDelayVoiceMailTone)
        timerSetThreadTimer(timerIdOf(m_bDelayVoiceMailTone), FIRST_TONE_DELAY_MS);
    else
        voice_PlayTone(TONE_VOICE_MAIL, VOICE_MAIL_TONE_MS);
}

bool CVoiceMailController::OnTimer(const msgObject& msg)
{
    if (msg.IsTimer(timerIdOf(m_bVoicePoping)))
    {
        timerKillThreadTimer(msg.wParam);
        m_bVoicePoping = false;
        return true;
    }
    if (!msg.IsTimer(timerIdOf(m_bDelayVoiceMailTone)))
        return false;

    timerKillThreadTimer(msg.wParam);
    m_bDelayVoiceMailTone = false;
    voice_PlayTone(TONE_VOICE_MAIL, VOICE_MAIL_TONE_MS);
    kvaSleep(VOICE_MAIL_TONE_MS);
    voice_StopTone(TONE_VOICE_MAIL);
    return true;
}

template class CPageController<CVoiceMailController, CVoiceMailModel>;

} // namespace NS_SETTING
