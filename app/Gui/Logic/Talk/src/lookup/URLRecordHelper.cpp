/*
 * Routes a finished request to the session of the call that asked, then deletes the reply file and
 * the request. m_mapCalls ties requests to call records, and Forget clears the record but keeps
 * the entry, so that the destructor can still clean up a request that has not come back.
 */
#include <callcore/URLRecordHelper.h>

#include "TalkLog.h"
#include "session/SessionSearch.h"

#include <kva/DeviceFiles.h>
#include <misc/XmlFile.h>
#include <workers/NetworkFileAction.h>
#include <workers/TaskAction.h>

#include <pugixml.hpp>

CHelperURLRecord* CHelperURLRecord::GetInstance()
{
    static CHelperURLRecord s_instance;
    return &s_instance;
}

CHelperURLRecord::~CHelperURLRecord()
{
    for (const auto& [pRequest, pAsker] : m_mapCalls)
    {
        DeviceFiles::Remove(pRequest->GetFilePath());
        TaskAction_DestroyNetworkFileAction(pRequest);
    }
}

void CHelperURLRecord::Forget(const CCallInfo& call)
{
    for (auto& [pRequest, pAsker] : m_mapCalls)
    {
        if (pAsker == &call)
            pAsker = nullptr;
    }
}

std::string CHelperURLRecord::NewReplyFile()
{
    // The counter gives replies that are under way at the same time separate files.
    return URL_RECORD_REPLY_FILE_PREFIX + std::to_string(++m_uLastReplyFile) + URL_RECORD_REPLY_FILE_EXTENSION;
}

std::string CHelperURLRecord::ReadReply(const std::string& strFile)
{
    pugi::xml_document document;
    LoadXmlFile(document, strFile);

    // Servers put a prefix of their own in front of the element's name.
    const pugi::xml_node screen = document.find_child(
        [](pugi::xml_node node) { return std::string_view(node.name()).find("IPPhoneText") != std::string::npos; });
    // Without a matching element the node is null, and pugixml then answers with an empty text.
    return screen.child_value("Text");
}

void CHelperURLRecord::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    TALK_INFO("CHelperURLRecord::OnTaskActionCallback\n");
    auto* pRequest = dynamic_cast<NS_TA::CNetworkFileAction*>(pAction);
    if (pRequest == nullptr)
        return;

    const auto registered = m_mapCalls.extract(pRequest);
    if (const CCallInfo* pAsker = registered ? registered.mapped() : nullptr)
    {
        // Its own session, since an ended call's session may still hold the id that a new call now has too.
        if (CSingleSession* pSession = FindSessionOfCall([pAsker](const CCallInfo& call) { return &call == pAsker; }))
            pSession->OnURLRecrdMsg(pAsker->m_iCallID, pRequest->IsOperationSucceed(), pRequest->GetFilePath());
    }
    // This waits until OnURLRecrdMsg has returned, since that is given the path, and happens for a
    // forgotten call too.
    DeviceFiles::Remove(pRequest->GetFilePath());
    TaskAction_DestroyNetworkFileAction(pRequest);
}
