#include "ElementInputScreen.h"

#include "BrowserLog.h"
#include "uri/URIProcesser.h"

#include <misc/Url.h>

bool CElementInputScreen::OnAction(XB_ACTION_TYPE eAction, void* pData, bool& bRedraw)
{
    if (eAction != XB_ACTION_SUBMIT)
        return CElementHaveUIBase::OnAction(eAction, pData, bRedraw);

    if (pData != nullptr)
        Submit(*static_cast<const XBInputValues*>(pData));
    return false;
}

void CElementInputScreen::Submit(const XBInputValues& values) const
{
    if (values.empty())
        return;

    std::string strUrl = _GetXData<XBInputData>().attr.url;
    char chSeparator = NextQuerySeparator(strUrl);
    for (const auto& [nIndex, strValue] : values)
        strUrl += std::exchange(chSeparator, '&') + GetParamByIndex(nIndex) + "=" + PercentEncode(strValue);
    AddSelectionToURI(strUrl, GetSelectionByFocus(GetFocus()));

    XB_INFO("CElementInputScreen::Submit(%s)\n", UrlForLog(strUrl).c_str());
    GetURIProcesserInstance()->ProcessURI(std::move(strUrl));
}

std::string CElementInputScreen::GetParamByIndex(int nIndex) const
{
    const InputField* pField = ItemAt(_GetXData<XBInputData>().fields, nIndex);
    return pField != nullptr ? pField->parameter : "";
}

std::string CElementInputScreen::GetSelectionByFocus(int nIndex) const
{
    const InputField* pField = ItemAt(_GetXData<XBInputData>().fields, nIndex);
    return pField != nullptr ? pField->selection : "";
}
