#include "ElementBase.h"

#include "BrowserLog.h"
#include "ElementManager.h"
#include "XMLBrowserManager.h"
#include "uri/URIProcesser.h"

namespace
{
int g_nLastElementId = 0;
}

CElementBase::CElementBase(std::unique_ptr<XMLParseData> pData) : m_nId(++g_nLastElementId), m_pData(std::move(pData))
{
}

void* CElementBase::GetData()
{
    return std::visit([](auto& page) -> void* { return &page; }, m_pData->data);
}

bool CElementBase::IsNeedPlayBeep() const
{
    return std::visit([](const auto& page) { return page.attr.beep; }, m_pData->data);
}

void CElementBase::AfterCreate()
{
    Browser().ExitMessageBox();
    if (IsNeedPlayBeep())
        Browser().PlayBeep();
}

bool CElementHaveUIBase::OnAction(XB_ACTION_TYPE eAction, void* pData, bool& bRedraw)
{
    switch (eAction)
    {
    case XB_ACTION_EXIT:
        bRedraw = Elements().DeleteElement(GetID());
        return true;
    case XB_ACTION_RUN_URI:
        if (pData != nullptr)
            GetURIProcesserInstance()->ProcessURI(static_cast<const char*>(pData));
        return pData != nullptr;
    case XB_ACTION_FOCUS:
        if (pData != nullptr)
            m_nFocus = *static_cast<const int*>(pData);
        return true;
    case XB_ACTION_BLANK_KEY:
    case XB_ACTION_OTHER_SOFTKEY:
        return true;
    default:
        return false;
    }
}

void CElementHaveUIBase::ProcessLegalURL(const std::string& strUrl)
{
    if (IsHttpURL(strUrl))
    {
        GetURIProcesserInstance()->ProcessURI(strUrl);
        return;
    }
    XB_INFO("error! not http(s) uri.\n");
    Browser().ShowMessageBox(XB_TIP_INVALID_URI, XB_TIP_ERROR_MS);
}

void CElementHaveUIBase::AddSelectionToURI(std::string& strUri, const std::string& strSelection)
{
    if (!strSelection.empty())
        strUri += NextQuerySeparator(strUri) + ("selection=" + strSelection);
}
