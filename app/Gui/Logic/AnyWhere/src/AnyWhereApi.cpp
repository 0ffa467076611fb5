#include <reachme/AnyWhereApi.h>

#include "AnywhereLog.h"

#include <reachme/AnywhereModel.h>

void AnyWhere_SetLineID(int nLineID)
{
    CAnywhereModel::GetInstance()->SetLineID(nLineID);
}

int AnyWhere_GetLineID()
{
    return CAnywhereModel::GetInstance()->GetLineID();
}

void AnyWhere_SetHost(const std::string& strHost)
{
    CAnywhereModel::GetInstance()->SetHost(strHost);
}

void AnyWhere_SetTemporalDirPath(const std::string& strFolder)
{
    CAnywhereModel::GetInstance()->SetTemporalDirPath(strFolder);
}

bool AnyWhere_RequestAllLocationList()
{
    AYW_INFO("%s\n", __func__);
    return CAnywhereModel::GetInstance()->RequestLocationList();
}

void AnyWhere_RequestLocationDetail(const std::string& strNumber)
{
    AYW_INFO("%s\n", __func__);
    CAnywhereModel::GetInstance()->RequestLocationDetail(strNumber);
}

void AnyWhere_RequestQueryLocationExist(const std::string& strNumber)
{
    AYW_INFO("%s\n", __func__);
    CAnywhereModel::GetInstance()->RequestQueryLocationExist(strNumber);
}

void AnyWhere_RequestAddLocation(const SAYWLocation& location)
{
    AYW_INFO("%s\n", __func__);
    CAnywhereModel::GetInstance()->RequestAddLocation(location);
}

void AnyWhere_RequestModifyLocation(const std::string& strNumber, const SAYWLocation& location)
{
    AYW_INFO("%s\n", __func__);
    CAnywhereModel::GetInstance()->RequestModifyLocation(strNumber, location);
}

bool AnyWhere_RequestModifyMutilLocations(const std::vector<std::string>& vecNumbers,
                                          const SAYWLocationArray& locations)
{
    AYW_INFO("%s\n", __func__);
    return CAnywhereModel::GetInstance()->RequestModifyMutilLocations(vecNumbers, locations);
}

void AnyWhere_RequestDeleteLocation(const std::string& strNumber)
{
    AYW_INFO("%s\n", __func__);
    CAnywhereModel::GetInstance()->RequestDeleteLocation(strNumber);
}

void AnyWhere_RequestDeleteAllLocation()
{
    AYW_INFO("%s\n", __func__);
    CAnywhereModel::GetInstance()->RequestDeleteAllLocation();
}

void AnyWhere_CancelLatestRequest()
{
    CAnywhereModel::GetInstance()->CancelLatestRequest();
}

void AnyWhere_CancelAllRequest()
{
    CAnywhereModel::GetInstance()->CancelAllRequest();
}

void AnyWhere_GetAllLocationsQueryResultList(SAYWLocationArray& locations)
{
    CAnywhereModel::GetInstance()->GetAllLocationsQueryResultList(locations);
}

int AnyWhere_GetCachedLocationCount()
{
    return CAnywhereModel::GetInstance()->GetCachedLocationCount();
}

bool AnyWhere_GetCachedLocationInfoByNumber(const std::string& strNumber, SAYWLocation& location)
{
    return CAnywhereModel::GetInstance()->GetCachedLocationInfoByNumber(strNumber, location);
}

bool AnyWhere_CheckNumberExit(const char* pszNumber)
{
    return CAnywhereModel::GetInstance()->CheckNumberExit(pszNumber);
}

bool AnyWhere_GetLocationDetailQueryResult(SAYWLocation& location)
{
    return CAnywhereModel::GetInstance()->GetLocationDetailQueryResult(location);
}
