/*
 * Brings the browser's tips up as popup boxes and takes them down again through one shared
 * manager. A request first clears the previous tip and the front box, then starts a short timer,
 * and the box is made when that timer fires. The box's id is kept so that a later call can remove
 * it. Cancelling a loading tip also cancels the download behind it.
 */
#include "XBMessageManager.h"

#include "ViewLog.h"

#include <pushpages/XmlBrowserApi.h>
#include <viewcore/MessageBox.h>
#include <viewcore/WidgetStyle.h>

namespace
{

constexpr std::pair<XB_TIP_TYPE, const char*> TIP_TEXTS[] = {
    {XB_TIP_LOADING, "Loading, please wait..."},
    {XB_TIP_LOADING_IMAGE, "Loading image..."},
    {XB_TIP_LOAD_ERROR, "Loading error !"},
    {XB_TIP_IMAGE_LOAD_ERROR, "Image load error !"},
    {XB_TIP_NO_FILE, "File do not exist !"},
    {XB_TIP_LAYOUT_ERROR, "File layout error !"},
    {XB_TIP_INVALID_URI, "Invalid URI !"},
    {XB_TIP_FILE_TOO_LARGE, "File is too large !"},
    {XB_TIP_IMAGE_TOO_LARGE, "Image is too large !"},
    {XB_TIP_NO_NETWORK, "Net unavailable !"},
    {XB_TIP_TOO_MANY_ITEMS, "Items out of limit !"},
    {XB_TIP_NO_SUBMIT_URL, "No submit url !"},
};

// A linear search through the table. A type without an entry still gets a text, so a new tip
// without its own row shows as "Unknown Error !".
const char* GetNoteByType(XB_TIP_TYPE eTip)
{
    for (const auto& [eKnown, pszText] : TIP_TEXTS)
    {
        if (eKnown == eTip)
            return pszText;
    }
    return "Unknown Error !";
}

// The two loading tips are the ones with a download to stop. Cancelling an error tip just closes
// its box.
void ClickCancelActionByType(XB_TIP_TYPE eTip)
{
    if (eTip != XB_TIP_LOADING && eTip != XB_TIP_LOADING_IMAGE)
        return;

    XBUI_INFO("XBMessageManager  xmlbrowser_CancelDownload\n");
    xmlbrowser_CancelDownload();
}

} // namespace

XBMessageManager* GetXBMessageManager()
{
    static XBMessageManager s_manager;
    return &s_manager;
}

void XBMessageManager::ShowMessage(XB_TIP_TYPE eTip, unsigned uMilliseconds)
{
    DestroyMessage();
    MsgBox_RemoveTopPopupBox();
    m_timerShow.SetSingleShot(BOX_DELAY_MS, [this, eTip, uMilliseconds] { OnShowMessageTimeOut(eTip, uMilliseconds); });
}

void XBMessageManager::DestroyMessage()
{
    XBUI_INFO("XMLBrowserMessageBox::DestroyMessage\n");
    m_timerShow.KillTimer();
    // The id is reset before the box goes, so a close handler that comes back here finds 0 and not
    // the box being removed.
    MsgBox_RemovePopupBox(std::exchange(m_nBoxId, 0));
}

void XBMessageManager::OnShowMessageTimeOut(XB_TIP_TYPE eTip, unsigned uMilliseconds)
{
    XBUI_INFO("XBMessageManager::OnShowMessageTimeOut()\n");
    // Captures the type by value, because the box closes long after this call has returned. Only a
    // press on Cancel stops the download; a box that is removed, for example when the page is
    // refreshed, leaves it running.
    const auto onClose = [eTip](int nResult) {
        if (nResult == POPUPBOX_RESULT_CANCEL)
            ClickCancelActionByType(eTip);
        else if (nResult == POPUPBOX_RESULT_REMOVED)
            XBUI_INFO("user Destroy message!\n");
    };
    m_nBoxId = MsgBox_Show({.strTitle = Translate("Note"),
                            .strText = Translate(GetNoteByType(eTip)),
                            .eType = POPUPBOX_CANCEL,
                            .nTimeMs = static_cast<int>(uMilliseconds),
                            .fnOnClose = onClose});
}
