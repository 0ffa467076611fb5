#include <pixcache/PxCache.h>

#include <kva/DeviceFiles.h>

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

#include <map>

namespace
{

std::map<int, QString>& NumberedImages()
{
    static std::map<int, QString> s_mapImages;
    return s_mapImages;
}

QString CacheKey(const QFileInfo& file, const QSize& bounds)
{
    return QStringLiteral("%1 %2 %3x%4 ")
               .arg(file.lastModified().toMSecsSinceEpoch())
               .arg(file.size())
               .arg(bounds.width())
               .arg(bounds.height()) +
           file.filePath();
}

QPixmap Decode(const QString& strHostPath, const QSize& bounds)
{
    // The format that the name gives, unless the content says otherwise. Qt would otherwise ask every image plugin
    // that it has, loading each, before it takes its own reader for the icons of the first screen.
    QImageReader reader(strHostPath, QFileInfo(strHostPath).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead())
    {
        reader.setAutoDetectImageFormat(true);
        reader.setDecideFormatFromContent(true);
        reader.setFileName(strHostPath);
    }
    const QSize size = reader.size();
    if (bounds.isValid() && (size.width() > bounds.width() || size.height() > bounds.height()))
        reader.setScaledSize(size.scaled(bounds, Qt::KeepAspectRatio));
    return QPixmap::fromImage(reader.read());
}

} // namespace

void myPxCache::RegisterImage(int nId, const QString& strPath)
{
    NumberedImages()[nId] = strPath;
}

QPixmap myPxCache::GetImage(int nId)
{
    const auto it = NumberedImages().find(nId);
    return it != NumberedImages().end() ? GetImage(it->second) : QPixmap();
}

QPixmap myPxCache::GetImage(const QString& strPath, const QSize& bounds)
{
    const QFileInfo file(QString::fromStdString(DeviceFiles::HostPath(strPath.toStdString())));
    if (!file.isFile())
        return {};

    const QString strKey = CacheKey(file, bounds);
    QPixmap pixmap;
    if (!QPixmapCache::find(strKey, &pixmap))
    {
        pixmap = Decode(file.filePath(), bounds);
        QPixmapCache::insert(strKey, pixmap);
    }
    return pixmap;
}
