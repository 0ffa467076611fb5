#include <pushpages/XmlBrowserApi.h>

#include "BrowserLog.h"
#include "XMLBrowserManager.h"

#include <callcore/TalkLogic.h>
#include <windowmgr/UIManager.h>

void xmlbrowser_Init()
{
    Browser().Init();
}

void xmlbrowser_Enter(const char* pUrl, bool bExitFirst)
{
    if (!Browser().IsAllowShowXML())
        return;

    if (bExitFirst && !talkLogic_SessionExist(false))
        UIManager_ReturnToIdle(false);
    Browser().Enter(pUrl, bExitFirst);
}

void xmlbrowser_Exit()
{
    Browser().Exit();
}

bool xmlbrowser_GetData(XMLLogicToUIData& data)
{
    return Browser().GetData(data);
}

bool xmlbrowser_OnAction(int nElementId, XB_ACTION_TYPE eAction, void* pData)
{
    XB_INFO("XB_ATCION_TYPE(%d)\n", eAction);
    return Browser().OnAction(nElementId, eAction, pData);
}

void xmlbrowser_CancelDownload()
{
    Browser().CancelDownLoad();
}

void xmlbrowser_HideXmlBrowser(bool bHide)
{
    if (bHide)
        return;

    XB_INFO("xmlbrowser_HideXmlBrowser UpdateWnd\n");
    Browser().UpdateWnd();
}

bool xmlbrowser_ParseFile(const char*)
{
    return Browser().IsAllowShowXML();
}

bool xmlbrowser_LinekeyCallOut(int, bool)
{
    return false;
}

void xmlbrowser_SetDefaultIcon(EXMLBrowserDefaultIconType, const std::string&) {}

std::string xmlbrowser_GetDefaultIcon(EXMLBrowserDefaultIconType)
{
    return {};
}
