#include <viewcore/PhoneApplication.h>

#include <kvamsg/KvaMsgHandler.h>
#include <viewcore/AfterInit.h>
#include <viewcore/KeyServer.h>

#include <QFont>
#include <QSocketNotifier>
#include <QStyle>

bool g_bAfterInit = true;

namespace
{

constexpr char FONT_FAMILY[] = "DejaVu Sans";

/// Pages break by font metrics, so these must not depend on the monitor. Qt reads them while its base is being built.
int& FixScreenMetrics(int& argc)
{
    qputenv("QT_FONT_DPI", "72");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication::setDesktopSettingsAware(false);
    return argc;
}

} // namespace

QPhoneApplication::QPhoneApplication(int& argc, char** argv) : QApplication(FixScreenMetrics(argc), argv)
{
    setFont(QFont(FONT_FAMILY));
    setPalette(style()->standardPalette());
    // A blinking cursor would wake the processor twice a second.
    setCursorFlashTime(0);

    auto* pKeyServer = new CKeyServer;
    pKeyServer->setParent(this);
    installEventFilter(pKeyServer);

    auto* pWake = new QSocketNotifier(KvaMsgHandler_GetWakeDescriptor(), QSocketNotifier::Read, this);
    connect(pWake, &QSocketNotifier::activated, this, [] { KvaMsgHandler_DispatchPending(); });
}
