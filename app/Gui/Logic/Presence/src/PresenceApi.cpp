#include <presence/PresenceApi.h>

#include <presence/PresenceController.h>

namespace
{

/// By _PRESENCE_TYPE.
constexpr const char* kIconWords[] = {"Online", "Chatty", "Away", "Extended Away", "Busy", "Offline", "Unknown"};

} // namespace

void Presence_Init()
{
    CPresenceController::GetInstance()->RefreshAllInfo();
}

void Presence_RegisterViewer(CPresenceViewer* pViewer)
{
    if (pViewer != nullptr)
        CPresenceController::GetInstance()->RegisterViewer(pViewer);
}

void Presence_UnregisterViewer(CPresenceViewer* pViewer)
{
    if (pViewer != nullptr)
        CPresenceController::GetInstance()->UnregisterViewer(pViewer);
}

std::string GetPresenseStatusPic(_PRESENCE_TYPE eType)
{
    const bool bHasIcon = eType >= 0 && eType < std::ssize(kIconWords);
    return std::string("/phone/resource/theme/NaltoImage/common/icon/icon_presence_") +
           kIconWords[bHasIcon ? eType : PRESENCE_OFFLINE] + ".png";
}
