/*
 * Holds the last known remote office state of each line; the query and set methods only start
 * requests, whose commands store their result here.
 */
#pragma once

#include <hostedfeatures/FeatureRecords.h>
#include <hostedrequests/XSIRequest.h>

#include <map>

class CRemoteOfficeManager
{
public:
    static CRemoteOfficeManager& GetInstance();

    bool QueryRemoteOffice(int nLineID);
    bool SetRemoteOffice(bool bActive, const std::string& strNumber, int nLineID);
    bool GetRemoteOfficeInfo(SRemoteOffice& state, int nLineID);
    /* Replaces the line's whole record, flag and number together. */
    void SaveRemoteOffice(const SRemoteOffice& state, int nLineID) { m_mapStates[nLineID] = state; }
    void CancelRequest();

private:
    static bool ExecCmd(EActionMethod eMethod, int nLineID, const SRemoteOffice& state = {});

    std::map<int, SRemoteOffice> m_mapStates;
};
