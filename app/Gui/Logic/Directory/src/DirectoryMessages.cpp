// What the directories do when the configuration changes.
#include <contacts/DirectoryApi.h>

#include "ContactsLog.h"
#include "DirectoryShortcut.h"
#include "NetworkDirectoryMessages.h"
#include "exchange/XPortFactory.h"
#include "local/ContactFiles.h"

#include <contacts/ContactGeneralModel.h>
#include <contacts/ContactGroupController.h>
#include <kvamsg/KvaMsgHandler.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

namespace NS_DIRECTORY
{
namespace
{

/// The lParam of ST_CONTACT_EXCHANGE.
enum EXCHANGE_REQUEST : int
{
    EXCHANGE_IMPORT = 0,
    EXCHANGE_EXPORT = 1,
    EXCHANGE_APPEND_CSV = 2, ///< the sender has already turned its table into the exchange file
    EXCHANGE_IMPORT_CSV = 3,
    EXCHANGE_IMPORT_IF_IT_FITS = 4,
};

int LogExchange(const char* pszWhat, int nResult)
{
    CONTACTS_INFO("Local contact: %s result (%d)\n", pszWhat, nResult);
    return nResult;
}

int RunExchange(int nRequest)
{
    switch (nRequest)
    {
    case EXCHANGE_IMPORT:
        return LogExchange("imported", XPortFactory::ImportByPath(nullptr, false, false, false));
    case EXCHANGE_EXPORT:
        return LogExchange("exported", XPortFactory::ExportToPath(nullptr));
    case EXCHANGE_APPEND_CSV:
        return LogExchange("append csv", XPortFactory::ImportByPath(nullptr, true, true, false));
    case EXCHANGE_IMPORT_CSV:
        return LogExchange("insert csv", XPortFactory::ImportByPath(nullptr, false, false, false));
    case EXCHANGE_IMPORT_IF_IT_FITS:
        return LogExchange("imported", XPortFactory::ImportByPath(nullptr, false, false, true));
    default:
        return XPORT_DONE;
    }
}

int OnExchangeRequest(int nRequest)
{
    if (CContactGeneralModel::GetInstance()->IsReloadGroupAndItemByHttp())
        return XPORT_BUSY;

    CONTACTS_INFO("Local contact: begin to xport contact. (%d)\n", nRequest);
    const int nResult = RunExchange(nRequest);
    if (nResult == XPORT_DONE)
        KvaMsgHandler_NotifyApp(false, CONTACT_NOTIFY_CHANGED, 0, 0);
    return nResult;
}

int OnContactFilesReplaced()
{
    CONTACTS_INFO("Local contact: begin to reload contact and group.\n");
    CContactGeneralModel::GetInstance()->ReloadGroupAndItemByHttp();
    CContactGeneralModel::SetContactUpdateMark(UPDATE_MARK_CONTACTS | UPDATE_MARK_GROUPS);
    return 1;
}

/// Gives the reply.
int OnSectionChanged(int nSection, int nDetail)
{
    switch (nSection)
    {
    case ST_CONTACT_FILES:
        return OnContactFilesReplaced();
    case ST_CONTACT_EXCHANGE:
        return OnExchangeRequest(nDetail);
    case ST_REMOTE_PHONEBOOK:
        return OnRemotePhoneBookChanged(nDetail);
    case ST_BS_DIRECTORY:
    case ST_BS_DIRECTORY_LIST:
    case ST_BS_CALLLOG:
        return OnHostedDirectoryChanged(nSection);
    case ST_LDAP:
    case ST_SUPERSEARCH:
        CONTACTS_INFO("OnDirectoryMessage Handle ST_SUPERSEARCH\n");
        ReloadDirectorySources();
        return 0;
    case ST_FAVORITE_CONFIG:
        CONTACTS_INFO("OnDirectoryMessage ST_FAVORITE_CONFIG\n");
        ReloadDirectorySources();
        return 0;
    case ST_BLACKLIST_VISIBLE:
        CONTACTS_INFO("Contact, Black list show changed, begin to post message.\n");
        KvaMsgHandler_NotifyApp(false, CONTACT_NOTIFY_CHANGED, 0, 0);
        return 0;
    default:
        return 0;
    }
}

int OnDirectoryMessage(msgObject& msg)
{
    const int nDetail = static_cast<int>(msg.lParam);
    CONTACTS_INFO("message(0x%x), wparam(0x%x), lparam(0x%x)\n", msg.message, msg.SignedWParam(), nDetail);
    const int nResult = OnSectionChanged(msg.SignedWParam(), nDetail);
    // Only the first reply reaches the sender, and that section is the call log's to answer.
    if (msg.SignedWParam() != ST_NETWORK_CALLLOG)
        msg.ReplyMessage(nResult);
    CONTACTS_INFO("Directory:refObj.lResult: %d\n", static_cast<int>(msg.lResult));
    return nResult;
}

int OnTimerOut(msgObject& msg)
{
    const bool bGroups = CContactGroupController::GetInstance()->OnTimeoutSaveGroup(msg.wParam);
    const bool bContacts = CContactGeneralModel::GetInstance()->OnTimeoutSaveContact(msg.wParam);
    return bGroups && bContacts ? 0 : -1;
}

} // namespace
} // namespace NS_DIRECTORY

bool Directory_RegisterMessage()
{
    KvaMsgHandler_RegisterMsgHandle(BROAD_MSG_CONFIG_CHANGE, BROAD_MSG_CONFIG_CHANGE, NS_DIRECTORY::OnDirectoryMessage);
    KvaMsgHandler_RegisterMsgHandle(TM_TIMER, TM_TIMER, NS_DIRECTORY::OnTimerOut);
    return true;
}
