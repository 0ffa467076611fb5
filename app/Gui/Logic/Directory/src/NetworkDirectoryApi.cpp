#include <contacts/DirectoryApi.h>

#include <board/Network.h>
#include <contacts/ContactBroadSoftModel.h>
#include <contacts/ContactRemoteModel.h>

using NS_DIRECTORY::CContactBroadSoftModel;
using NS_DIRECTORY::CContactRemoteModel;

bool NS_DIRECTORY::IsNetworkConnected()
{
    return netIsNetworkReady();
}

bool Directory_IsRemoteContactConfigured()
{
    return CContactRemoteModel::GetInstance()->IsRemotePhoneBookConfigured();
}

std::string Directory_GetRemoteDisplayName()
{
    return CContactRemoteModel::GetInstance()->GetDisplayName();
}

std::string Directory_GetRemoteGroupName(int nSlot)
{
    return CContactRemoteModel::GetInstance()->GetConfiguredItemName(nSlot);
}

bool Directory_GetAllConfiguredItemName(std::list<std::string>* pNames)
{
    if (pNames == nullptr)
        return false;

    const CContactRemoteModel* pModel = CContactRemoteModel::GetInstance();
    pNames->clear();
    for (int nSlot = 0; nSlot < pModel->GetTotalConfigurableItemCount(); ++nSlot)
    {
        if (pModel->IsItemConfigured(nSlot))
            pNames->push_back(pModel->GetConfiguredItemName(nSlot));
    }
    return true;
}

std::string Directory_GetRemoteContactNameByNumber(const std::string& strNumber)
{
    return CContactRemoteModel::GetInstance()->GetContactNameByNumber(strNumber);
}

bool Directory_SearchRemoteWithOneNumber(RemoteSearchListData* pData)
{
    return CContactRemoteModel::GetInstance()->SearchWithOneNumber(pData);
}

bool Directory_SearchRemoteWithMultNumber(RemoteSearchListData* pData)
{
    return CContactRemoteModel::GetInstance()->SearchWithMultNumber(pData);
}

bool Directory_IsBroadSoftContactConfigured()
{
    return CContactBroadSoftModel::GetInstance()->IsBroadSoftPhoneBookConfigured();
}

std::string Directory_GetBroadSoftDisplayName()
{
    return CContactBroadSoftModel::GetInstance()->GetDisplayName();
}

std::string Directory_GetBroadSoftGroupName(int nIndex)
{
    return CContactBroadSoftModel::GetInstance()->GetConfiguredItemName(nIndex);
}

std::string Directory_GetBroadSoftConfiguredItemNameInConfigured(int nIndex)
{
    return CContactBroadSoftModel::GetInstance()->GetConfiguredItemNameInConfigured(nIndex);
}

bool Directory_IsBroadSoftPersonal(const std::string& strClickAction)
{
    return CContactBroadSoftModel::GetInstance()->IsPersonalV2(strClickAction);
}

std::string Directory_GetBstContactNameByNumber(const std::string& strNumber)
{
    return CContactBroadSoftModel::GetInstance()->GetContactNameByNumber(strNumber);
}
