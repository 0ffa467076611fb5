#include <callcore/URLRecordHelper.h>

#include "TalkLog.h"

#include <callcore/SessionManager.h>

#include <misc/XmlFile.h>
#include <workers/NetworkFileAction.h>
#include <workers/TaskAction.h>

#include <pugixml.hpp>

CHelperURLRecord* CHelperURLRecord::GetInstance()
{
    static CHelperURLRecord s_instance;
    return &s_instance;
}

void CHelperURLRecord::SetRecordCallID(NS_TA::CNetworkFileAction* pAction, int iCallID)
{
    if (pAction != nullptr && iCallID != NO_CALL_ID)
        m_mapCallIDs[pAction] = iCallID;
}

std::string CHelperURLRecord::ReadReply()
{
    pugi::xml_document document;
    LoadXmlFile(document, URL_RECORD_REPLY_FILE);

    // Servers put a prefix of their own in front of the element's name.
    const pugi::xml_node screen = document.find_child(
        [](pugi::xml_node node) { return std::string_view(node.name()).find("IPPhoneText") != std::string::npos; });
    return screen.child_value("Text");
}

void CHelperURLRecord::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    TALK_INFO("CHelperURLRecord::OnTaskActionCallback\n");
    auto* pRequest = dynamic_cast<NS_TA::CNetworkFileAction*>(pAction);
    if (pRequest == nullptr)
        return;

    if (const auto registered = m_mapCallIDs.extract(pRequest))
    {
        if (CBaseSession* pSession = CSessionManager::GetInstance()->GetSessionByCallID(registered.mapped()))
            pSession->OnURLRecrdMsg(registered.mapped(), pRequest->IsOperationSucceed());
    }
    TaskAction_DestroyNetworkFileAction(pRequest);
}
