// The model's life: creation, reload and the periodic refresh.
#include <contacts/ContactBroadSoftModel.h>

#include "HostedSearchHelper.h"

#include <callcore/TalkLogic.h>
#include <paramdb/ConfigParser.h>
#include <sundry/ContactError.h>

#include <algorithm>
#include <climits>

namespace NS_DIRECTORY
{
namespace
{

constexpr int kMillisecondsPerMinute = 60'000;

} // namespace

CContactBroadSoftModel* CContactBroadSoftModel::m_pInst = nullptr;

CContactBroadSoftModel* CContactBroadSoftModel::GetInstance()
{
    if (m_pInst == nullptr)
    {
        m_pInst = new CContactBroadSoftModel;
        m_pInst->MyInit();
    }
    return m_pInst;
}

CContactBroadSoftModel::CContactBroadSoftModel() : m_pSearchHelper(std::make_unique<CContactBSTSearchHelper>(*this))
{
    m_pAllContactList = (m_mapListItem[kHostedAllContacts] = std::make_unique<ListItemData>()).get();

    // The status is stored, but the download that it speaks of ended with the last run of the phone.
    if (configParser_GetConfigInt(cfg::BsftCustomListStatus) == FILE_STATUS_DOWNLOADING)
        ResetCustomListStatus();
}

CContactBroadSoftModel::~CContactBroadSoftModel() = default;

bool CContactBroadSoftModel::MyInit()
{
    const int nMinutes =
        std::min(configParser_GetConfigInt(cfg::BstDirUpdateInterVal), INT_MAX / kMillisecondsPerMinute);
    if (nMinutes > 0)
        m_timerUpdate.SetTimer(nMinutes * kMillisecondsPerMinute, 0, this, &CContactBroadSoftModel::OnTimeoutMessage);

    m_strCurrentUrl.clear();
    MyLoadDataFromConfig();
    // Otherwise the list of custom directories is on its way, and its arrival starts the downloads.
    if (m_strCurrentUrl.empty())
        Update();
    return true;
}

bool CContactBroadSoftModel::MyFinal()
{
    m_timerUpdate.KillTimer();
    MyClearConfigVector();
    MyClearMap(false);
    m_pSearchHelper->Forget();
    return true;
}

int CContactBroadSoftModel::ReloadConfigure()
{
    if (!IsNetworkConnected())
        return CONTACT_ERR_NO_NETWORK;
    ClearCustomList(false);
    MyFinal();
    MyInit();
    return 0;
}

int CContactBroadSoftModel::OnTimeoutMessage(msgObject&)
{
    if (!talkLogic_SessionExist(false))
        ReloadConfigure();
    return 1;
}

bool CContactBroadSoftModel::Update()
{
    if (!IsNetworkConnected())
    {
        CommonUnits_SetErrorId(CONTACT_ERR_NO_NETWORK);
        return false;
    }

    MyClearMap(false);
    for (const auto& pSource : m_vecConfigItem)
    {
        if (pSource->strUrl.empty() || pSource->strUrl == kHostedAllContacts)
            continue;
        MyMakeReadyForDownload(pSource->strUrl);
        MyExecDownload(pSource->strUrl);
    }
    return true;
}

bool CContactBroadSoftModel::CallOut(const std::string& strNumber, const std::string& strName)
{
    return talkLogic_CallOut(strNumber, strName);
}

} // namespace NS_DIRECTORY
