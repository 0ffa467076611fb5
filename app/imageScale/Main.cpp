// imagescale SOURCE WIDTH HEIGHT TARGET MAX_PIXELS
//
// Shrinks a picture to fit, keeping its proportions, and writes it as a PNG. It is a program of its own because the
// pictures come from the network: one that upsets a decoder must not take the phone with it.

#include <QCoreApplication>
#include <QImageReader>
#include <QSaveFile>

#include <cstdio>

namespace
{

/// /phone/scripts/imageScale.sh goes by these.
enum ExitStatus
{
    STATUS_SCALED = 0,
    STATUS_FAILED = 1,
    STATUS_TOO_MANY_PIXELS = 2,
};

enum Argument
{
    ARG_SOURCE = 1,
    ARG_WIDTH,
    ARG_HEIGHT,
    ARG_TARGET,
    ARG_MAX_PIXELS,
    ARG_COUNT,
};

/// Plain bitmaps only: a vector format could draw in other files of the phone.
bool IsAcceptedFormat(const QByteArray& format)
{
    return format == "png" || format == "jpeg" || format == "gif" || format == "bmp";
}

ExitStatus Scale(const QString& strSource, const QSize& bounds, const QString& strTarget, qint64 nMaxPixels)
{
    QImageReader reader(strSource);
    reader.setDecideFormatFromContent(true);
    if (bounds.isEmpty() || !IsAcceptedFormat(reader.format()) || reader.size().isEmpty())
        return STATUS_FAILED;

    const QSize size = reader.size();
    if (qint64{size.width()} * size.height() > nMaxPixels)
        return STATUS_TOO_MANY_PIXELS;
    if (size.boundedTo(bounds) != size)
        reader.setScaledSize(size.scaled(bounds, Qt::KeepAspectRatio).expandedTo({1, 1}));

    const QImage image = reader.read();
    QSaveFile target(strTarget);
    const bool bSaved =
        !image.isNull() && target.open(QIODevice::WriteOnly) && image.save(&target, "PNG") && target.commit();
    return bSaved ? STATUS_SCALED : STATUS_FAILED;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != ARG_COUNT)
    {
        std::fputs("usage: imagescale SOURCE WIDTH HEIGHT TARGET MAX_PIXELS\n", stderr);
        return STATUS_FAILED;
    }

    const QSize bounds(arguments[ARG_WIDTH].toInt(), arguments[ARG_HEIGHT].toInt());
    return Scale(arguments[ARG_SOURCE], bounds, arguments[ARG_TARGET], arguments[ARG_MAX_PIXELS].toLongLong());
}
