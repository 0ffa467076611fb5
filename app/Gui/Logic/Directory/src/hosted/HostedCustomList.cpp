// The custom directories. Their names come from the server, and are kept in the settings together with the state of
// that download so that the web pages can offer them.
#include <contacts/ContactBroadSoftModel.h>

#include "HostedAnswer.h"
#include "HostedUrl.h"

#include <misc/Text.h>
#include <paramdb/ConfigParser.h>
#include <workers/NetworkFileAction.h>

#include <algorithm>

namespace NS_DIRECTORY
{
namespace
{

/// How many are taken into use when nobody has chosen any.
constexpr size_t kDefaultCustomCount = 5;
constexpr char kNameSeparator = ',';

constexpr char kReasonUnreadable[] = "Prase Fail";
constexpr char kReasonUnauthorized[] = "auth error";
constexpr char kReasonNotLoaded[] = "Load Fail";

void StoreCustomListStatus(FileDownloadStatus eStatus, const char* pszReason = "")
{
    configParser_SetConfigString(cfg::BsftCustomListFailReason, pszReason);
    configParser_SetConfigInt(cfg::BsftCustomListStatus, eStatus);
}

std::list<std::string> SplitNames(const std::string& strNames)
{
    std::list<std::string> names;
    CommonAPI_ParseStringBySeparator(strNames, kNameSeparator, names);
    return names;
}

std::string JoinNames(const std::list<std::string>& names)
{
    std::string strNames;
    for (const std::string& strName : names)
        strNames += strNames.empty() ? strName : kNameSeparator + strName;
    return strNames;
}

bool AreCustomDirectoriesOn()
{
    return configParser_GetConfigInt(cfg::BsftCustom) == 1;
}

} // namespace

void CContactBroadSoftModel::ResetCustomListStatus()
{
    StoreCustomListStatus(FILE_STATUS_NONE);
}

void CContactBroadSoftModel::ClearCustomList(bool bUseListToo)
{
    configParser_SetConfigString(cfg::BsftCustomListAll, "");
    if (bUseListToo)
        configParser_SetConfigString(cfg::BsftCustomListUse, "");
}

void CContactBroadSoftModel::MyLoadCustomSources()
{
    if (!AreCustomDirectoriesOn() || configParser_GetConfigInt(cfg::BsftCustomListStatus) == FILE_STATUS_DOWNLOADING)
        return;

    const std::string strInUse = configParser_GetConfigString(cfg::BsftCustomListUse);
    if (!strInUse.empty() && !configParser_GetConfigString(cfg::BsftCustomListAll).empty())
        MyInsertCustomConfig(m_strBaseUrl + kCustomDirectory, strInUse);
    else if (MyDownloadCustomList())
        m_strCurrentUrl = m_strBaseUrl + kCustomDirectory;
}

bool CContactBroadSoftModel::MyDownloadCustomList()
{
    m_strCustomListFile = MyNextDownloadFile();
    if (MyStartTransfer(MyCreateTransfer(m_strCustomListFile, m_strBaseUrl + kCustomDirectory)))
    {
        StoreCustomListStatus(FILE_STATUS_DOWNLOADING);
        return true;
    }
    m_strCustomListFile.clear();
    StoreCustomListStatus(FILE_STATUS_FAILED, kReasonNotLoaded);
    return false;
}

void CContactBroadSoftModel::OnCustomListAnswer(const NS_TA::CNetworkFileAction& action)
{
    m_strCustomListFile.clear();

    // The settings may have changed since the request: then these names are another server's, or no longer wanted.
    const bool bWanted = !m_strBaseUrl.empty() && AreCustomDirectoriesOn();
    if (!bWanted || action.GetFilePathRemote() != m_strBaseUrl + kCustomDirectory)
    {
        ResetCustomListStatus();
        if (bWanted)
            MyDownloadCustomList();
        return;
    }

    std::string strNames;
    if (!action.IsOperationSucceed())
    {
        const bool bRefused = action.GetTaskActionErrorType() == NS_TA::TA_UNAUTHORIZED;
        StoreCustomListStatus(FILE_STATUS_FAILED, bRefused ? kReasonUnauthorized : kReasonNotLoaded);
    }
    else if (MyLoadCustomListFromFile(strNames, action.GetFilePath()))
    {
        StoreCustomListStatus(FILE_STATUS_LOADED);
        MyInsertCustomConfig(action.GetFilePathRemote(), strNames);
    }
    else
    {
        StoreCustomListStatus(FILE_STATUS_FAILED, kReasonUnreadable);
    }
    Update();
}

bool CContactBroadSoftModel::MyLoadCustomListFromFile(std::string& strNames, const std::string& strPath)
{
    const std::optional<std::list<std::string>> listed = ReadCustomDirectoryNames(strPath);
    if (!listed)
        return false;

    std::list<std::string> inUse = SplitNames(configParser_GetConfigString(cfg::BsftCustomListUse));
    if (inUse.empty())
        std::copy_n(listed->begin(), std::min(listed->size(), kDefaultCustomCount), std::back_inserter(inUse));
    else
        inUse.remove_if(
            [&](const std::string& strName) { return !std::count(listed->begin(), listed->end(), strName); });

    strNames = JoinNames(inUse);
    configParser_SetConfigString(cfg::BsftCustomListAll, JoinNames(*listed));
    configParser_SetConfigString(cfg::BsftCustomListUse, strNames);
    return true;
}

void CContactBroadSoftModel::MyInsertCustomConfig(const std::string& strPrefix, const std::string& strNames)
{
    for (const std::string& strName : SplitNames(strNames))
        MyAddSource(strName, AppendPathSegment(strPrefix, strName));
}

} // namespace NS_DIRECTORY
