#pragma once

#include <QPixmap>
#include <QString>

/// Pictures by device path, decoded once. A file that changes is read again; one that is missing or damaged gives a
/// null pixmap. GUI thread only.
class myPxCache
{
public:
    /// Gives a picture a number. This alone may be called before the application object exists.
    static void RegisterImage(int nId, const QString& strPath);
    static QPixmap GetImage(int nId);

    /// With a valid `bounds` a larger picture is shrunk to fit, keeping its proportions.
    static QPixmap GetImage(const QString& strPath, const QSize& bounds = QSize());
};
