#include <workers/LdapAction.h>
#include <workers/NetworkFileAction.h>
#include <workers/RingFileAction.h>
#include <workers/TaskActionThreadManager.h>

using namespace NS_TA;

namespace
{

int Destroy(CTaskAction* pAction)
{
    return pAction != nullptr ? pAction->DestroyObject() : 0;
}

} // namespace

bool TaskAction_ExecAction(CTaskAction* pAction)
{
    return pAction != nullptr && CTaskActionThreadManager::GetInstance()->ExecAction(pAction);
}

CLocalFileAction* TaskAction_CreateLocalFileAction(const char* pszPath)
{
    return pszPath != nullptr ? CreateObject<CLocalFileAction>(pszPath) : nullptr;
}

CNetworkFileAction* TaskAction_CreateNetworkFileAction(const char* pszLocalPath, const char* pszRemoteUrl)
{
    if (pszLocalPath == nullptr || pszRemoteUrl == nullptr)
        return nullptr;
    return CreateObject<CNetworkFileAction>(pszLocalPath, pszRemoteUrl);
}

CRingFileAction* TaskAction_CreateRingFileAction(const char* pszUrl)
{
    return pszUrl != nullptr ? CreateObject<CRingFileAction>(pszUrl) : nullptr;
}

CLdapAction* TaskAction_CreateLdapAction()
{
    return CreateObject<CLdapAction>();
}

int TaskAction_DestroyLocalFileAction(CTaskAction* pAction)
{
    return Destroy(pAction);
}

int TaskAction_DestroyNetworkFileAction(CTaskAction* pAction)
{
    return Destroy(pAction);
}

int TaskAction_DestroyRingFileAction(CTaskAction* pAction)
{
    return Destroy(pAction);
}

int TaskAction_DestroyLdapAction(CTaskAction* pAction)
{
    return Destroy(pAction);
}
