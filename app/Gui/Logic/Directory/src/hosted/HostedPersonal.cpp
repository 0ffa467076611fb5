// Editing the personal directory. The server knows an entry by its name and cannot change one, so an edit is a DELETE
// and, when that has come back, a POST.
#include <contacts/ContactBroadSoftModel.h>

#include "../ContactsLog.h"
#include "HostedEntries.h"
#include "HostedUrl.h"

#include <kva/DeviceFiles.h>
#include <kvamsg/KvaMsgHandler.h>
#include <misc/Text.h>
#include <misc/Url.h>
#include <misc/XmlElements.h>
#include <misc/XmlFile.h>
#include <paramdb/ConfigParser.h>
#include <sundry/ContactError.h>
#include <workers/NetworkFileAction.h>

#include <algorithm>

namespace NS_DIRECTORY
{
namespace
{

/// A transfer must name a local file, though a DELETE never opens it.
constexpr char kUnusedFile[] = "xxx";

/// Number 0 is enough unless an add follows another that is still under way.
std::string BodyFile(int nNumber)
{
    return nNumber == 0 ? "/config/data/Personal.xml" : CommonAPI_FormatString("/config/data/Personal_%d.xml", nNumber);
}

/// The first personal entry whose name passes the test.
template <class Test>
EntryList::iterator FindPersonal(EntryList& entries, Test test)
{
    return std::find_if(entries.begin(), entries.end(), [&](const auto& pEntry) {
        const ContactBroadSoftPersonal* pPersonal = Base2Personal(pEntry.get());
        return pPersonal != nullptr && test(pPersonal->strName);
    });
}

EntryList::iterator FindExactName(EntryList& entries, const std::string& strWanted)
{
    return FindPersonal(entries, [&](const std::string& strName) { return strName == strWanted; });
}

bool IsNameTaken(const EntryList& entries, const std::string& strName,
                 const ContactBroadSoftItemBase* pExcept = nullptr)
{
    return std::any_of(entries.begin(), entries.end(), [&](const auto& pEntry) {
        const ContactBroadSoftPersonal* pPersonal = Base2Personal(pEntry.get());
        return pPersonal != nullptr && pPersonal != pExcept && EqualsNoCase(pPersonal->strName, strName);
    });
}

int RefuseEdit(int nError)
{
    CommonUnits_SetErrorId(nError);
    return 0;
}

int WarnOfMissingList()
{
    CONTACTS_WARN("pList == NULL\n");
    return 0;
}

} // namespace

int CContactBroadSoftModel::AddContact2Personal(const ContactBroadSoftPersonal* pEntry)
{
    if (pEntry == nullptr || pEntry->strName.empty() || pEntry->strNumber.empty())
        return 0;
    for (const auto& pSource : m_vecConfigItem)
    {
        if (IsPersonal(pSource->strUrl) && !IsV1_0(pSource->strUrl))
            return AddPersonal(pSource->strUrl, *pEntry, false);
    }
    return 0;
}

/// The second half of an edit is never refused: the old entry is gone from the server by then, whatever a reload in
/// between has made of the list.
int CContactBroadSoftModel::AddPersonal(const std::string& strUrl, const ContactBroadSoftPersonal& entry,
                                        bool bCompletesEdit)
{
    CONTACTS_INFO("CContactBroadSoftModel::AddPersonal\n");
    ListItemData* pList = MyFindItemData(strUrl);
    if (pList == nullptr && !bCompletesEdit)
        return WarnOfMissingList();
    const bool bLoaded = pList != nullptr && pList->nState == FILE_STATUS_LOADED;
    if (bLoaded && !bCompletesEdit && IsNameTaken(pList->listItem, entry.strName))
        return RefuseEdit(CONTACT_ERR_CONTACT_EXISTS);

    if (MyExecPost(strUrl, entry) == 0)
        return 0;
    if (bLoaded)
        MyPlacePersonal(*pList, entry);
    return 1;
}

void CContactBroadSoftModel::MyPlacePersonal(ListItemData& list, const ContactBroadSoftPersonal& entry)
{
    const chAutoLock lock(m_lock);
    if (const auto itStale = FindExactName(list.listItem, entry.strName); itStale != list.listItem.end())
        MyRemoveEntry(list, itStale);
    const auto itNext = FindPersonal(
        list.listItem, [&](const std::string& strName) { return CompareNoCase(strName, entry.strName) > 0; });
    CONTACTS_INFO("AddPersonal:isSuc = %d\n", itNext != list.listItem.end());
    list.listItem.insert(itNext, std::make_shared<ContactBroadSoftPersonal>(entry));
}

bool CContactBroadSoftModel::SaveToFile(const ContactBroadSoftPersonal& entry, const std::string& strPath)
{
    pugi::xml_document document;
    pugi::xml_node root = StartXmlDocument(document, "Personal");
    root.append_attribute("xmlns") = configParser_GetConfigString(cfg::XsiNamespace).c_str();
    for (const char* pszCounter : {"startIndex", "numberOfRecords", "totalAvailableRecords"})
        root.append_child(pszCounter).text() = 1;
    pugi::xml_node element = root.append_child("entry");
    element.append_child("name").text() = entry.strName.c_str();
    element.append_child("number").text() = entry.strNumber.c_str();
    return SaveXmlFile(document, strPath);
}

int CContactBroadSoftModel::MyExecPost(const std::string& strUrl, const ContactBroadSoftPersonal& entry)
{
    int nNumber = 0;
    while (m_setBusyFile.contains(BodyFile(nNumber)))
        ++nNumber;
    if (!IsNetworkConnected() || !SaveToFile(entry, BodyFile(nNumber)))
        return 0;

    const TransferRef transfer = MyCreateTransfer(BodyFile(nNumber), strUrl);
    transfer->SetRead(false);
    return MyStartTransfer(transfer);
}

void CContactBroadSoftModel::OnPostAnswer(const std::string& strBodyFile)
{
    if (strBodyFile != BodyFile(0))
        DeviceFiles::Remove(strBodyFile);
}

int CContactBroadSoftModel::EditPersonalContact(const std::string& strClickAction, const std::string& strOldName,
                                                const ContactBroadSoftPersonal& entry)
{
    return IsPersonalV2(strClickAction) ? EditPersonal(GetCofigUrl(strClickAction), strOldName, entry) : 0;
}

int CContactBroadSoftModel::EditPersonal(const std::string& strUrl, const std::string& strOldName,
                                         const ContactBroadSoftPersonal& entry)
{
    CONTACTS_INFO("CContactBroadSoftModel::EditPersonal\n");
    if (!IsNetworkConnected())
        return RefuseEdit(CONTACT_ERR_NO_NETWORK);
    ListItemData* pList = MyFindItemData(strUrl);
    if (pList == nullptr)
        return WarnOfMissingList();

    const auto itOld = FindExactName(pList->listItem, strOldName);
    if (itOld == pList->listItem.end())
        return 0;
    if (entry.strName != strOldName && IsNameTaken(pList->listItem, entry.strName, itOld->get()))
    {
        CONTACTS_INFO("CContactBroadSoftModel::EditPersonal Found ReName Contact!\n");
        return RefuseEdit(CONTACT_ERR_CONTACT_EXISTS);
    }

    if (MyExecDelete(strUrl, strOldName) == 0)
        return 0;
    m_mapPendingEdit.emplace(AppendPathSegment(strUrl, strOldName), entry);
    MyRemoveEntry(*pList, itOld);
    return 1;
}

bool CContactBroadSoftModel::DeleteContactsInPersonal(std::list<std::string>& names, const std::string& strClickAction)
{
    const std::string strUrl = GetCofigUrl(strClickAction);
    return IsPersonalV2(strClickAction) && BeforeDeleteList(strUrl, names) && DeletePersonal(strUrl) != 0;
}

bool CContactBroadSoftModel::BeforeDeleteList(const std::string& strUrl, std::list<std::string>& names)
{
    if (!IsNetworkConnected() || names.empty())
        return false;
    ListItemData* pList = MyFindItemData(strUrl);
    if (pList == nullptr)
        return WarnOfMissingList();

    for (const std::string& strName : names)
    {
        if (const auto it = FindExactName(pList->listItem, strName); it != pList->listItem.end())
            MyRemoveEntry(*pList, it);
    }
    m_listPendingDelete = Interleave(std::exchange(names, {}), m_listPendingDelete, std::less<>());
    return true;
}

int CContactBroadSoftModel::DeletePersonal(const std::string& strUrl)
{
    CONTACTS_INFO("CContactBroadSoftModel::DeletePersonal\n");
    if (m_listPendingDelete.empty())
        return 0;
    const std::string strName = std::move(m_listPendingDelete.front());
    m_listPendingDelete.pop_front();
    return MyExecDelete(strUrl, strName);
}

int CContactBroadSoftModel::MyDeleteNext(const std::string& strFinishedUrl)
{
    const std::string strUrl = WithoutLastSegment(strFinishedUrl);
    CONTACTS_INFO("CContactBroadSoftModel::RetryMyExecDelete,strUrl = %s,strName = %s\n", UrlForLog(strUrl).c_str(),
                  strFinishedUrl.substr(strUrl.size() + 1).c_str());
    return DeletePersonal(strUrl);
}

int CContactBroadSoftModel::MyExecDelete(const std::string& strUrl, const std::string& strName)
{
    if (!IsNetworkConnected() || strName.empty())
        return 0;
    const TransferRef transfer = MyCreateTransfer(kUnusedFile, AppendPathSegment(strUrl, strName));
    transfer->SetRead(false);
    transfer->SetDelete(true);
    return MyStartTransfer(transfer);
}

void CContactBroadSoftModel::OnDeleteAnswer(const std::string& strUrl)
{
    if (!m_listPendingDelete.empty())
        MyDeleteNext(strUrl);
    CONTACTS_INFO("Url = %s\n", UrlForLog(strUrl).c_str());
    const auto edit = m_mapPendingEdit.extract(strUrl);
    if (!edit.empty() && AddPersonal(WithoutLastSegment(strUrl), edit.mapped(), true) != 0)
        KvaMsgHandler_NotifyApp(false, HOSTED_NOTIFY_EDIT_COMPLETED, 0, 0);
}

} // namespace NS_DIRECTORY
