#include "IdleClock.h"

#include <board/Clock.h>
#include <kva/Clock.h>
#include <paramdb/ConfigParser.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/TextLabel.h>

#include <QDateTime>
#include <QLocale>

namespace
{

constexpr int TIME_HEIGHT = 56;
constexpr int FONT_TIME_24_HOURS = 52;
constexpr int FONT_TIME_12_HOURS = 42;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int TIME_FORMAT_12_HOURS = 0;

/// By the number that the settings store.
constexpr const char* DATE_FORMATS[] = {"ddd MMM dd", "dd-MMM-yyyy", "yyyy-MM-dd", "dd/MM/yyyy",
                                        "MM/dd/yy",   "dd MMM yyyy", "ddd dd MMM"};

} // namespace

CIdleClock::CIdleClock(QWidget* pParent, int nWidth)
    : QWidget(pParent), m_pTime(new CTextLabel(this, FONT_TIME_24_HOURS, Qt::AlignHCenter)),
      m_pDate(new CTextLabel(this, FONT_LARGE, Qt::AlignHCenter))
{
    resize(nWidth, HEIGHT);
    m_pTime->setGeometry(0, 0, nWidth, TIME_HEIGHT);
    m_pDate->setGeometry(0, TIME_HEIGHT, nWidth, HEIGHT - TIME_HEIGHT);
}

void CIdleClock::Refresh()
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(netGetLocalTime());
    const bool b12Hours = configParser_GetConfigInt(cfg::LocalTimeTimeFormatType) == TIME_FORMAT_12_HOURS;
    const auto uDateFormat = static_cast<size_t>(configParser_GetConfigInt(cfg::LocalTimeDateFormatType));

    QFont timeFont = m_pTime->font();
    timeFont.setPointSize(b12Hours ? FONT_TIME_12_HOURS : FONT_TIME_24_HOURS);
    m_pTime->setFont(timeFont);
    m_pTime->setText(QLocale::c().toString(now, b12Hours ? "h:mm AP" : "HH:mm"));
    m_pDate->setText(QLocale::c().toString(now, DATE_FORMATS[uDateFormat < std::size(DATE_FORMATS) ? uDateFormat : 0]));

    if (isVisible())
        m_timerMinute.SetSingleShot((SECONDS_PER_MINUTE - now.time().second()) * MS_PER_SECOND, [this] { Refresh(); });
}
