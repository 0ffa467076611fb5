// The local call log's file, and the delayed save.
#include "local/CallLogFile.h"

#include "HistoryLog.h"
#include "local/CallLogSearchHelper.h"

#include <kva/DeviceFiles.h>
#include <kva/Timer.h>
#include <misc/XmlElements.h>
#include <misc/XmlFile.h>

namespace NS_CALLLOG
{
namespace
{

constexpr char CALL_LOG_FILE[] = "/config/data/call_data.xml";
constexpr char CALL_LOG_ROOT[] = "root_call_log";

constexpr uintptr_t CALL_LOG_SAVE_TIMER = 90010;
constexpr int CALL_LOG_SAVE_DELAY_MS = 5000;

CCallLogModel::ItemData ReadCallElement(pugi::xml_node node)
{
    CCallLogModel::ItemData item;
    item.m_eType = static_cast<CALL_TYPE>(AttributeNumber(node, "type"));
    item.m_nStartTime = AttributeNumber(node, "born_tick");
    item.m_strLocalSIPName = AttributeText(node, "local_sip_name");
    item.m_strLocalSIPServer = AttributeText(node, "local_sip_server");
    item.SetDisplayName(AttributeText(node, "remote_display_name"));
    item.m_strRemoteNumber = AttributeText(node, "remote_sip_name");
    item.m_strRemoteServer = AttributeText(node, "remote_sip_server");
    item.m_nDuration = AttributeNumber(node, "duration");
    return item;
}

void WriteCallElement(pugi::xml_node node, const CCallLogModel::ItemData& item)
{
    AppendAttribute(node, "type", item.m_eType);
    AppendAttribute(node, "born_tick", item.m_nStartTime);
    AppendAttribute(node, "local_sip_name", item.m_strLocalSIPName);
    AppendAttribute(node, "local_sip_server", item.m_strLocalSIPServer);
    AppendAttribute(node, "remote_display_name", item.m_strDisplayName);
    AppendAttribute(node, "remote_sip_name", item.m_strRemoteNumber);
    AppendAttribute(node, "remote_sip_server", item.m_strRemoteServer);
    AppendAttribute(node, "duration", item.m_nDuration);
}

} // namespace

/// A save that a power cut stopped leaves its temporary file, which nothing else would remove.
bool LoadCallLogFile(CCallLogModel& model)
{
    DeviceFiles::RemoveLeftovers(CALL_LOG_FILE);
    pugi::xml_document document;
    LoadXmlFile(document, CALL_LOG_FILE);
    const pugi::xml_node root = document.child(CALL_LOG_ROOT);
    for (const pugi::xml_node node : root.children("item"))
    {
        const CCallLogModel::ItemData item = ReadCallElement(node);
        if (CCallLogModel::IsLoggedType(item.m_eType))
            model.MyInsertLog(item, false);
    }
    return !root.empty();
}

/// A change calls this under the lock that it was made under, so that no search meets a deleted entry.
void CCallLogModel::MySetDirty(bool bDirty)
{
    if (bDirty)
        m_pSearchHelper->ResetKey();
    if (bDirty && !m_bDirty)
        timerSetThreadTimer(CALL_LOG_SAVE_TIMER, CALL_LOG_SAVE_DELAY_MS);
    m_bDirty = bDirty;
}

bool CCallLogModel::SaveToFile()
{
    if (!m_bDirty)
        return false;

    pugi::xml_document document;
    pugi::xml_node root = StartXmlDocument(document, CALL_LOG_ROOT);
    for (const ItemData& item : m_listItemData)
        WriteCallElement(root.append_child("item"), item);

    if (!SaveUserXmlFile(document, CALL_LOG_FILE))
    {
        HISTORY_WARN("Call log: cannot write %s\n", CALL_LOG_FILE);
        timerSetThreadTimer(CALL_LOG_SAVE_TIMER, CALL_LOG_SAVE_DELAY_MS);
        return false;
    }

    HISTORY_INFO("Call log: save call log file end.\n");
    timerKillThreadTimer(CALL_LOG_SAVE_TIMER);
    MySetDirty(false);
    return true;
}

int CCallLogModel::OnMessage(msgObject& msg)
{
    return msg.IsTimer(CALL_LOG_SAVE_TIMER) && GetInstance()->SaveToFile();
}

} // namespace NS_CALLLOG
