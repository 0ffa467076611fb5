#include "KeyFace.h"

#include <viewcore/LanguageHelper.h>

#include <QString>

namespace
{

struct StatusText
{
    DssKey_Type eType;
    Dsskey_Status eStatus;
    const char* pszText;
};

constexpr StatusText STATUS_TEXTS[] = {
    {DT_LINE, DS_LINE_FAILED, "No Service"},
    {DT_LINE, DS_LINE_REGISTERING, "Registering"},
    {DT_LINE, DS_LINE_FORWARD, "Forward"},
    {DT_LINE, DS_LINE_DND, "DND"},
    {DT_LINE, DS_TALK_HELD, "Hold"},
    {DT_LINE, DS_TALK_RINGING, "Ringing"},
    {DT_LINE, DS_TALK_CONNECTING, "Calling"},
    {DT_LINE, DS_TALK_TALKING, "Talking"},
    {DT_LINE, DS_TALK_DIALING, "Dialing"},
    {DT_BLF, DS_BLF_RINGING, "Ringing"},
    {DT_BLF, DS_BLF_TALKING, "Talking"},
    {DT_BLF, DS_BLF_HOLDING, "Hold"},
    {DT_BLF, DS_BLF_PARKED, "Parked"},
    {DT_RECORD, DS_FEATURE_ACTIVE, "Recording"},
    {DT_URL_RECORD, DS_FEATURE_ACTIVE, "Recording"},
};

std::string Translated(const std::string& strText)
{
    return GetLanguageHelper()->TranslateText(strText.c_str()).toStdString();
}

} // namespace

std::string KeyFace::GetLabel() const
{
    if (data.iLabelKind == LABEL_KIND_DEFAULT)
        return Translated(data.strLabel);
    if (data.iLabelKind == LABEL_KIND_CONFIGURED)
        return data.strLabel;

    const size_t uOwnLength = std::min(static_cast<size_t>(data.iLabelKind), data.strLabel.size());
    return Translated(data.strLabel.substr(0, uOwnLength)) + data.strLabel.substr(uOwnLength);
}

std::string KeyFace::GetStatusText() const
{
    const bool bWatches = data.eKeyType == DT_BLF_LIST || data.eKeyType == DT_INTERCOM;
    const DssKey_Type eType = bWatches ? DT_BLF : data.eKeyType;
    const bool bHoldsCall = eType == DT_LINE && data.iStatus == DS_LINE_IN_USE && !data.listLineStatus.empty();
    const int nStatus = bHoldsCall ? data.listLineStatus.front() : data.iStatus;

    for (const StatusText& row : STATUS_TEXTS)
    {
        if (row.eType == eType && row.eStatus == nStatus)
            return Translated(row.pszText);
    }
    return {};
}

bool KeyFace::IsUnavailable() const
{
    return data.eKeyType == DT_LINE && (data.iStatus < DS_LINE_REGISTERED || data.iStatus == DS_LINE_OFF);
}

int GetFlashPhaseMs(DSS_KEY_FLUSH_TYPE eFlush)
{
    switch (eFlush)
    {
    case DSS_FLUSH_SLOW:
        return 1000;
    case DSS_FLUSH_MEDIUM:
        return 500;
    case DSS_FLUSH_FAST:
        return 300;
    case DSS_FLUSH_RAPID:
        return 200;
    default:
        return 0;
    }
}
