// The named picture registry.
#include "platform/report/report_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPicture>

namespace qarn::report {

ReportPictures& ReportPictures::global()
{
    static ReportPictures pictures;
    return pictures;
}

void ReportPictures::add(const QString& name, const QByteArray& picture) { pictures_[name.toUpper()] = picture; }

void ReportPictures::remove(const QString& name) { pictures_.erase(name.toUpper()); }

QByteArray ReportPictures::find(const QString& name) const
{
    auto it = pictures_.find(name.toUpper());
    return it == pictures_.end() ? QByteArray() : it->second;
}

int ReportPictures::loadFolder(const QString& folder)
{
    int count = 0;
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.qpic")}, QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        add(info.completeBaseName(), file.readAll());
        ++count;
    }
    return count;
}

bool IsVectorPicture(const QByteArray& picture) { return picture.startsWith("QPIC"); }

QByteArray RecordVectorPicture(const QSize& size, const std::function<void(QPainter&)>& draw)
{
    QPicture picture;
    // Set before painting: the frame is written when the painter ends.
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
    QPainter painter(&picture);
    draw(painter);
    painter.end();
    return QByteArray(picture.data(), static_cast<qsizetype>(picture.size()));
}

} // namespace qarn::report
