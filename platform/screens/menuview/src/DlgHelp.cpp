/*
 * Shows the help pictures one at a time, filling the dialog, with keys to turn and leave. The help
 * module keeps the position in the list; the dialog keeps just the path of the picture on view.
 * Soft keys and phone keys meet in OnAction, Turn moves the position, and ShowPicture brings
 * picture, text and page count up to date.
 */
#include "DlgHelp.h"

#include "Registration.h"

#include <baseview/Pages.h>
#include <guide/Help.h>
#include <kva/DeviceFiles.h>
#include <pixcache/PxCache.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/DialogFactory.h>
#include <viewcore/WidgetStyle.h>
#include <windowmgr/UIManager.h>

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace
{

// These words serve both as key labels and as action names, so OnAction compares with the same
// constants that the constructor sets.
constexpr char HELP_BACK[] = "Back";
constexpr char HELP_PREVIOUS[] = "Previous";
constexpr char HELP_NEXT[] = "Next";
/// The key under which a PNG file carries the text of its picture, as the format defines it.
constexpr char PICTURE_TEXT_KEY[] = "Description";

bool OpenHelp(const SubMenuData&)
{
    if (Help_GetFileCount() == 0)
    {
        Pages_ShowNote("No help on this phone");
        return false;
    }
    // The dialog is created by its class name, so RegisterHelpPage must have registered the class
    // with the factory before.
    UIManager_UpdateWnd(UIManager_CreatePrivateDlg(CDlgHelp::staticMetaObject.className(), ""));
    return true;
}

/// "" for a picture without one. The text keeps its line breaks only in the decoded picture: the reader's own text()
/// gives it as one line.
QString TextOfPicture(const std::string& strPath)
{
    const QString strHostPath = QString::fromStdString(DeviceFiles::HostPath(strPath));
    return QImageReader(strHostPath, QFileInfo(strHostPath).suffix().toLatin1()).read().text(PICTURE_TEXT_KEY);
}

} // namespace

CDlgHelp::CDlgHelp()
{
    m_strTitle = Pages_Translate("Help");
    InitSoftKeyData();
    SetSoftKey(0, HELP_BACK, HELP_BACK);
    SetSoftKey(2, HELP_PREVIOUS, HELP_PREVIOUS);
    SetSoftKey(3, HELP_NEXT, HELP_NEXT);

    // Asking for the first file starts each new dialog at the beginning, wherever the last one
    // stopped.
    HelpFileData page;
    if (Help_GetFirstFile(&page))
        ShowPicture(page.m_strPath);
}

bool CDlgHelp::OnAction(const QString& strAction)
{
    if (strAction == HELP_BACK)
        UIManager_PutPrivateDlg(this);
    else if (strAction == HELP_PREVIOUS || strAction == HELP_NEXT)
        Turn(strAction == HELP_NEXT);
    return true;
}

bool CDlgHelp::eventFilter(QObject*, QEvent* pEvent)
{
    // Handled keys return true through OnAction and go no further. The others return false and
    // continue on their usual way.
    switch (GetPressedKey(pEvent))
    {
    case PHONE_KEY_CANCEL:
        return OnAction(HELP_BACK);
    case PHONE_KEY_LEFT:
    case PHONE_KEY_UP:
        return OnAction(HELP_PREVIOUS);
    case PHONE_KEY_RIGHT:
    case PHONE_KEY_DOWN:
    case PHONE_KEY_OK:
        return OnAction(HELP_NEXT);
    default:
        return false;
    }
}

void CDlgHelp::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), myPxCache::GetImage(m_strPicture, size()));
}

void CDlgHelp::Turn(bool bForward)
{
    HelpFileData page;
    // When there is no file to turn to, the present picture stays.
    if (bForward ? Help_GetNextFile(&page, true) : Help_GetPrevFile(&page, true))
        ShowPicture(page.m_strPath);
}

void CDlgHelp::ShowPicture(const std::string& strPath)
{
    m_strPicture = toQString(strPath);
    // The dialog paints its picture itself and has no label to read, so the description is where
    // AppendVisibleTexts finds the text.
    setAccessibleDescription(TextOfPicture(strPath));
    // The index counts from 0, so the first of five files shows as "1/5". It belongs to the help
    // module's current file, which must therefore have moved before this call.
    m_strTitleNote = QString("%1/%2").arg(Help_GetCurrentFileIndex() + 1).arg(Help_GetFileCount());
    // The title note has to be set before the signal, so that whoever reads it in response gets
    // the new count.
    emit FrameChanged();
    update();
}

void RegisterHelpPage()
{
    CDialogFactory::Register<CDlgHelp>();
    Pages_Register("help_list.xml", OpenHelp);
}
